/*
 * Reads the secrets as JSON from the keychain on construction and writes the whole set back on
 * each change. Until the read has succeeded, changes stay in memory only.
 */
#include "platform/desktop/KeychainSecretStore.h"

#include "core/Model.h"
#include "engine/world/Application.h"

#include <qt6keychain/keychain.h>

namespace {

/// A job deletes itself when it has finished.
template <class Job>
Job* NewJob() {
    auto* job = new Job("Brivana Casino");
    job->setKey(QString::fromStdString(Application::DataDirectory().string()));
    return job;
}

} // namespace

KeychainSecretStore::KeychainSecretStore() {
    auto* job = NewJob<QKeychain::ReadPasswordJob>();
    QObject::connect(job, &QKeychain::Job::finished, [job, onRead = Guard(&KeychainSecretStore::OnRead)]() mutable {
        // A missing entry is normal on a first run. After any other error nothing is written, so
        // an entry that could not be read is not overwritten.
        onRead(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound,
               job->textData().toStdString());
    });
    job->start();
}

void KeychainSecretStore::OnRead(bool isAvailable, const std::string& stored) {
    m_isAvailable = isAvailable;
    // What was set or erased meanwhile is newer than what was read.
    const bool changedMeanwhile = !m_secrets.empty();
    m_secrets.merge(FromJsonText<decltype(m_secrets)>(stored));
    // Changes made before the read ended were not written then, so the merged set is written now.
    if (changedMeanwhile) OnChanged();
}

void KeychainSecretStore::OnChanged() {
    if (!m_isAvailable) return;
    auto* job = NewJob<QKeychain::WritePasswordJob>();
    job->setTextData(QString::fromStdString(ToJsonText(m_secrets)));
    job->start();
}
