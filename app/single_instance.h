#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Lets one copy of the program run per user. A later start hands its arguments to the
// running copy over a local channel and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `key` names the program, e.g. the program file's name.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy is to run: it owns the channel now, or it runs without one (no private
    // folder for it, or a listener there that does not confirm the hand-over; a warning says
    // which). False when a running copy confirmed that it took the arguments.
    bool claim(const QStringList& arguments);

    // The channel's name: a full socket path in a folder that only this user can reach, or the
    // user's own pipe name on Windows. Empty when there is no such folder.
    QString channelName() const { return channel_; }

    // True after claim() when this copy listens on the channel.
    bool ownsChannel() const { return server_ != nullptr; }

Q_SIGNALS:
    void otherInstance(const QStringList& arguments);

private:
    enum class Handover { Delivered, NoListener, Vanished, Unconfirmed };
    Handover handOver(const QStringList& arguments) const;
    bool listen();
    void accept(QLocalSocket* socket);
    void readMessage(QLocalSocket* socket);

    QString channel_;
    QString lockPath_;
    QString problem_; // why there is no channel
    QLocalServer* server_ = nullptr;
};
