// A panel drawn as the classic group box: an etched border with its title sitting on
// the top edge, in a font of its own that its children do not inherit, given at the
// window's own size and enlarged with the window's zoom. A pointer move
// over the panel where no child covers it is reported as mouseMoved().
#pragma once

#include <QWidget>

class TitledPanel : public QWidget {
    Q_OBJECT
public:
    TitledPanel(QWidget *parent, const char *name, const QString &title, const QFont &titleFont);

    QString title() const { return title_; }

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
    QFont titleFont_;
};
