#pragma once

#include "domain/languages/language_list.h"
#include "domain/runs/source_fields.h"
#include "domain/services/translation_service.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

// How the requests of a run ended.
enum class RunEnd { Finished, Cancelled, Refused };

// The first target, in job order, that was cancelled or refused decides; Finished when none.
RunEnd RunEndOf(const QList<TargetResult>& results);

// One row of the translation grid as a run leaves it.
struct TransRow {
    bool ticked = false;
    QString code;
    QString englishName;
    QString translation;

    bool operator==(const TransRow& other) const
    {
        return ticked == other.ticked && code == other.code && englishName == other.englishName
            && translation == other.translation;
    }
};

// The row of a language for the result of its target: ticked, with the translation composed
// from the fields, when a text came back that is not empty; else unticked and empty.
TransRow RunRow(
    const Language& language, const SourceFields& fields, const Result<QStringList>& texts);

// Runs `work` on a worker thread; the calling thread keeps handling its events (painting,
// timers, queued calls) until the work has ended.
void RunWhileResponsive(const std::function<void()>& work);

// Runs one job of a service on a worker thread while the calling thread keeps handling its
// events. The reports of the progress are posted to the calling thread in the order they were
// made, and have all run when run() returns. Knows no concrete service.
class TranslationRun {
public:
    explicit TranslationRun(TranslationService& service);
    TranslationRun(const TranslationRun&) = delete;
    TranslationRun& operator=(const TranslationRun&) = delete;

    // One result per target, as the service gave them.
    QList<TargetResult> run(const TranslationJob& job, const TranslationProgress& progress);

    // Ends the job under way; from any thread, and also before the job has started.
    void cancel();
    bool cancelled() const { return cancelled_; }

private:
    TranslationService& service_;
    std::atomic<bool> cancelled_ { false };
};
