// One window under random use: the session performs each action with real events,
// answers the search's box and any menu as they open, tells the model what reached
// the window, and after every action lists what is wrong, by the model and by what
// must always hold.
#pragma once

#include "action.h"
#include "controls.h"
#include "model.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>

class MainWindow;
class QKeyEvent;
class QMenu;
class QMessageBox;
class QMouseEvent;
class QWheelEvent;
class QWidget;

class Session : public QObject {
public:
    // The screen is compared with the cells after every `screenEvery` actions on the
    // table view.
    explicit Session(int screenEvery = 250);
    ~Session() override;

    QWidget *window() const;
    bool holding(int key) const { return held_.count(key) > 0; }
    // The key pressed last, if it is still held and no modifier.
    std::optional<int> lastHeld() const;
    const std::set<int> &held() const { return held_; }

    // Performs the action and returns what is wrong afterwards, an exception included.
    QStringList step(Action &action);
    // What the run went through, to show that it reached every corner.
    QString tally() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void perform(Action &action);
    void sendKey(bool press, int index, bool autoRepeat);
    void typeText(const QString &text);
    void tickIfRunning(const QString &timer);
    void answerBox(QPointer<QMessageBox> box);
    void answerMenu(QPointer<QMenu> menu);
    void wheelReached(QObject *watched, const QWheelEvent *wheel);
    void keyReachedPrevious(const QKeyEvent *event);
    Model::Area areaOf(const LabelButton *label) const;
    static int idOf(const LabelButton *label);
    void releaseReachedLabel(QObject *watched, const QMouseEvent *event);
    void reachedCellsOrTitles(QObject *watched, const QEvent *event);
    void searchClicked();
    void resetClicked();
    // Everything wrong with the window now, and with what the last action did.
    QStringList problems();
    void checkCells(QStringList &problems);
    void checkTitles(QStringList &problems);
    void checkScreen(QStringList &problems);

    std::unique_ptr<MainWindow> window_;
    Controls controls_;
    QWidget *previousButton_ = nullptr;
    Model model_;
    std::set<int> held_;
    int lastPressed_ = -1;
    // While a tick action lets a timer run out.
    bool ticking_ = false;
    Action *performing_ = nullptr;
    QStringList boxTexts_; // the texts of the boxes shown during the action
    QStringList actionProblems_; // what went wrong during the action itself
    std::map<QString, int> tally_;
    int screenEvery_;
};
