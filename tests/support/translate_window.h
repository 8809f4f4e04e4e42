#pragma once

#include "support/local_service.h"
#include "support/window_fixture.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The real window pointed at a local service, with the first language as the source language.
struct TranslateWindow {
    LocalService service;
    WindowFixture f;

    // "code;English;Native" lines; an empty `ini` points the window at `service`.
    explicit TranslateWindow(const QStringList& languages, const QByteArray& ini = QByteArray());

    QComboBox* combo() const;
    QLineEdit* edit(int k) const;
    QRadioButton* trans(int k) const;
    QCheckBox* useit(int k) const;

    void translate() const;
    QStringList rows() const;
    QList<LocalService::Query> queries();
};

// The program's own list of languages, as the tests' longer runs use it.
QStringList ShippedLanguages();
