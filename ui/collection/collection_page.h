#pragma once

#include "core/program_files.h"
#include "domain/languages/language_list.h"
#include "domain/qet/collection_fill.h"
#include "domain/qet/collection_scan.h"
#include "domain/qet/name_consistency.h"
#include "domain/runs/fill_run.h"
#include "ui/shell/run_guard.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QTreeWidgetItem;
class ReviewFilter;
class ReviewModel;
class WindowServices;

namespace Ui {
class CollectionPage;
}

// The Collection page: the elements folder as a tree with what each folder lacks, a bar per
// language of how many files name it, and a fill of the missing names that the user reviews
// before anything is written, and can undo after.
class CollectionPage : public QWidget {
    Q_OBJECT

public:
    // `languages` outlives the page; files.settings names the service and the memory at each
    // fill, and the journals go to files.fillJournal. The folder dialog starts in `programDir`
    // while no folder is chosen.
    CollectionPage(WindowServices& services, const LanguageList& languages,
        const ProgramFiles& files, const QString& programDir, QWidget* parent = nullptr);
    ~CollectionPage() override;

    // The proposals under review that a write would write; a close or a folder change loses
    // them.
    int unwrittenAcceptedCount() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // How a run off the GUI thread ended.
    struct RunEnd {
        bool cancelled = false;
        RunInputGuard::PendingClose pendingClose = RunInputGuard::PendingClose::None;
    };

    void connectControls();
    void showLanguages();
    void showSources(const QString& chosen);
    void restoreChoices();
    void storeChoice(const QString& key, const QString& value, const char* refused);
    QString sourceCode() const;
    QString rootFolder() const;
    QString scopeFolder() const;
    QStringList tickedCodes() const;
    bool checkReady(const QStringList& codes);

    // Runs `work` on a worker thread, the window held and its progress shown; `cancelAlso` is
    // called on the GUI thread when the user cancels, besides the flag the control carries.
    RunEnd runOffThread(const std::function<void(const qet::FillControl&)>& work,
        const std::function<void()>& cancelAlso = {});
    void showProgress(const qet::FillProgress& progress);

    void chooseFolder();
    void scanFolder(bool quiet = false);
    void fillMissing();
    std::optional<FillRequest> fillRequest();
    void showFill(const QString& folder, FillProposal& found, const RunEnd& end);
    QStringList fillNotes(const FillProposal& found) const;
    void writeReviewed();
    void undoLastFill();
    void makeTermsList();
    void setShownAccepted(bool accepted);
    bool mayDropReview(const QString& folder);
    // The files a write or an undo touched, read again, so that the tree, the coverage and the
    // forms count them as they are now; no whole scan.
    qet::ScanResult scanFiles(const QStringList& paths) const;
    void showRecount(const qet::ScanResult& fresh);

    void showTree();
    void showCoverage();
    void showProposals(QList<qet::Proposal> proposals);
    void showLanguageFilter();
    QString reviewRoot() const;
    int showScan();
    void reportUnreadable();
    void showInconsistencies();
    void unifySelectedForm();

    std::unique_ptr<Ui::CollectionPage> ui;
    WindowServices& services_;
    const LanguageList& languages_;
    ProgramFiles files_;
    QString iniPath_;
    QString programDir_;
    QString journalFolder_; // the command line's, so that either can undo the other's last fill
    QString fillRoot_; // the folder of the proposals under review
    bool fillFinishes_ = true; // writing them ends that folder's fill
    bool folderChosen_ = false; // the user chose a folder here; the Setup page's no longer counts
    QString fillFrom_; // the source language of the proposals under review
    std::shared_ptr<const TermList> fillTerms_; // and the terms they were checked against

    qet::ScanResult scan_;
    QString scannedRoot_;
    QString scannedSource_; // its missing counts leave this language out
    QStringList scannedCodes_;
    bool scannedElements_ = false;
    ReviewModel* review_ = nullptr; // the reviewable proposals, in path order
    ReviewFilter* reviewFilter_ = nullptr;
    QList<qet::Inconsistency> inconsistencies_; // of the scan, in the ticked languages
};
