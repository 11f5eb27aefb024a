// The locales the search tests also run under.
#pragma once

#include <QtTest>

// Data rows named after the locales a test also runs under, in a column "locale"
// that holds the C library's name for each: "C", English, German and Italian.
void addLocaleRows();
// Makes the named locale the default of Qt and of the C library; false when the
// machine lacks it (scripts/setup.sh makes them).
bool switchLocale(const QByteArray &name);
void switchLocaleBack();
// Switches to the named locale, or skips the test function where the machine lacks it.
#define SWITCH_LOCALE_OR_SKIP(name)                                                                          \
    do {                                                                                                     \
        if (!switchLocale(name))                                                                             \
            QSKIP(qPrintable("the locale " + (name) + " is not installed"));                                 \
    } while (false)
