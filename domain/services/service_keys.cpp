/*
 * Finds, stores and deletes one key per service, with the environment looked at before the
 * keychain. The keychain library works asynchronously, so Run turns each job into a blocking call
 * with a local event loop, and the callers read the job's error only after it returns. Keys are
 * trimmed both when stored and when read, so stray spaces or a line break from pasting do not
 * become part of them.
 */
#include "domain/services/service_keys.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include <QCoreApplication>

namespace {
// The context of these texts in the translations.
struct ServiceKeyText {
    Q_DECLARE_TR_FUNCTIONS(ServiceKeyText)
};
} // namespace

namespace {

const QString keychainService = QStringLiteral("wordloom");

// Runs a keychain job to its end; the job reports through a signal.
void Run(QKeychain::Job& job)
{
    // The callers keep their jobs on the stack and read them after the end, so a job must not
    // delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // a key never goes to a plain file
    QEventLoop loop;
    // A job may finish inside start(), when quit() has no loop to end yet; without this flag
    // exec() would then wait forever.
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    job.start();
    if (!done)
        loop.exec();
}

Failure KeychainFailure(const QKeychain::Job& job, Failure::Kind kind, const QString& what)
{
    // An absent entry overrides the caller's kind, so that "no key" can be told from a keychain
    // that failed.
    if (job.error() == QKeychain::EntryNotFound)
        kind = Failure::Kind::Missing;
    return Failure::of(kind, QStringLiteral("%1: %2").arg(what, job.errorString()));
}

} // namespace

QString KeyVariable(const QString& service)
{
    return QStringLiteral("WORDLOOM_%1_KEY").arg(service.toUpper());
}

Result<ServiceKey> ReadServiceKey(const QString& service)
{
    const QString fromEnvironment
        = qEnvironmentVariable(KeyVariable(service).toLatin1().constData()).trimmed();
    // A variable that is set but blank counts as unset, and the keychain is asked next.
    if (!fromEnvironment.isEmpty())
        return ServiceKey { fromEnvironment, KeySource::Environment };
    QKeychain::ReadPasswordJob job(keychainService);
    job.setKey(service);
    Run(job);
    if (job.error() != QKeychain::NoError) {
        return KeychainFailure(job, Failure::Kind::Unreadable,
            ServiceKeyText::tr("No key for %1 in %2 or the keychain")
                .arg(service, KeyVariable(service)));
    }
    const QString fromKeychain = job.textData().trimmed();
    // An entry holding only spaces is reported as Missing, like no entry at all.
    if (fromKeychain.isEmpty()) {
        return Failure::of(Failure::Kind::Missing,
            ServiceKeyText::tr("No key for %1 in %2 or the keychain.")
                .arg(service, KeyVariable(service)));
    }
    return ServiceKey { fromKeychain, KeySource::Keychain };
}

Result<void> StoreServiceKey(const QString& service, const QString& key)
{
    // Refused before the keychain is opened, so an empty input leaves a stored key as it was.
    if (key.trimmed().isEmpty())
        return Failure::of(Failure::Kind::Invalid, ServiceKeyText::tr("The key is empty."));
    QKeychain::WritePasswordJob job(keychainService);
    job.setKey(service);
    job.setTextData(key.trimmed());
    Run(job);
    if (job.error() != QKeychain::NoError) {
        return KeychainFailure(job, Failure::Kind::Unwritable,
            ServiceKeyText::tr("The key for %1 was not stored").arg(service));
    }
    return {};
}

Result<void> DeleteServiceKey(const QString& service)
{
    QKeychain::DeletePasswordJob job(keychainService);
    job.setKey(service);
    Run(job);
    // Deleting a key that is not there succeeds, so the call can be repeated.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        return KeychainFailure(job, Failure::Kind::Unwritable,
            ServiceKeyText::tr("The key for %1 was not deleted").arg(service));
    }
    return {};
}
