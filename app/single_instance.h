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

    // True when this is the first copy and now owns the channel; false when a running copy
    // took the arguments.
    bool claim(const QStringList& arguments);

    // The channel's name: the key and the user, so other accounts neither reach nor block it.
    // On Linux a full socket path in the user's runtime folder when there is one.
    QString channelName() const { return channel_; }

Q_SIGNALS:
    void otherInstance(const QStringList& arguments);

private:
    enum class Handover { Delivered, NoListener, Vanished };
    Handover handOver(const QStringList& arguments) const;
    bool listen();
    void readMessage(QLocalSocket* socket);

    QString channel_;
    QString lockPath_;
    QLocalServer* server_ = nullptr;
};
