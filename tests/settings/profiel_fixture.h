#pragma once

#include <QDateTime>
#include <QDir>

#include "../main/hoofdscherm_fixture.h"
#include "clock.h"
#include "profilefile.h"

// A main window in a fresh program folder, kept in f_s as the settings screens expect, with
// a fixed "today" (Wednesday 12 March 2025).
class ProfielTest : public HoofdschermTest {
protected:
    void SetUp() override
    {
        HoofdschermTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    }
    void TearDown() override
    {
        HoofdschermTest::TearDown();
        Clock::reset();
        selectiekleur = Qt::yellow;
    }
    Tf_s& start()
    {
        Tf_s& hoofd = maak();
        f_s = &hoofd;
        return hoofd;
    }
    QString algemeen() const { return s->algemene_instellingen; }
    static QString regels(const QString& bestand, const QString& sectie)
    {
        return ProfileFile(bestand).readSection(sectie).join('\n');
    }
};
