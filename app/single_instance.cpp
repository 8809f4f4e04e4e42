#include "app/single_instance.h"

#include <QLocalServer>

// TODO(single instance)
SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent)
    , channel_(key)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    return true;
}
