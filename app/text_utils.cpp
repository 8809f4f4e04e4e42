/*
 * Two indexes close in from both ends; when they meet, as for a tab and a space, nothing remains.
 */
#include "app/text_utils.h"

namespace {
bool isControlOrSpace(QChar c) { return c.unicode() <= 32; }
}

QString TrimControl(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isControlOrSpace(text.at(begin)))
        ++begin;
    while (end > begin && isControlOrSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}
