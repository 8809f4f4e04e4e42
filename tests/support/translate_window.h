#pragma once

#include "support/local_service.h"
#include "support/window_fixture.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The real window pointed at a local service, with the first language as the source language.
struct TranslateWindow {
    LocalService service;
    WindowFixture f;

    // The settings file's text, made from the window's service.
    using IniMaker = std::function<QByteArray(LocalService& service)>;

    // "code;English;Native" lines; without `ini` the settings point the window at `service`.
    explicit TranslateWindow(const QStringList& languages, const IniMaker& ini = {});

    QComboBox* combo() const;
    QLineEdit* edit(int k) const;
    QRadioButton* trans(int k) const;
    QCheckBox* useit(int k) const;

    void translate() const;
    QStringList rows() const;
    QList<LocalService::Query> queries();
};
