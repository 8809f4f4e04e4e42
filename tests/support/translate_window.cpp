/*
 * Opens the window against a local service and gives tests short ways to reach its controls and to
 * read back what the service received. The language and settings files are written before the
 * window is opened, and the controls are looked up by object name on each call.
 */
#include "support/translate_window.h"

#include "support/grid_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

TranslateWindow::TranslateWindow(const QStringList& languages, const IniMaker& ini)
{
    f.writeLanguages(languages);
    f.writeFile(QStringLiteral("wordloom.ini"), ini ? ini(service) : service.iniSection());
    // With no languages there is no first entry to select.
    f.open();
    if (!languages.isEmpty())
        combo()->setCurrentIndex(0);
}

QComboBox* TranslateWindow::combo() const
{
    return f.child<QComboBox>(QStringLiteral("cbo_pn00_source_lang"));
}

QLineEdit* TranslateWindow::edit(int k) const
{
    // The zero is fixed, so k is a single digit: 3 gives "txt_pn00_source_text_03".
    return f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_0%1").arg(k));
}

QRadioButton* TranslateWindow::trans(int k) const
{
    return f.child<QRadioButton>(QStringLiteral("rb_trans_0%1").arg(k));
}

QCheckBox* TranslateWindow::useit(int k) const
{
    return f.child<QCheckBox>(QStringLiteral("cb_useit_0%1").arg(k));
}

void TranslateWindow::translate() const { f.trigger(QStringLiteral("cmd_tb00_translate")); }

QStringList TranslateWindow::rows() const { return GridRows(f.transGrid()); }

QList<LocalService::Query> TranslateWindow::queries()
{
    // Decodes a copy of the recorded requests, in the order they were recorded.
    QList<LocalService::Query> out;
    for (const auto& request : service.service().requests())
        out.append(LocalService::decode(request));
    return out;
}
