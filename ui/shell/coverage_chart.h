#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// One bar per language: the share of files that name it, so that the gaps of a collection
// show at a glance. Drawn with the painter; no data, no bars.
class CoverageChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        QString code;
        int named = 0; // files that name the language
        int total = 0; // files looked at

        double share() const { return total > 0 ? double(named) / total : 0.0; }
        bool operator==(const Bar& other) const
        {
            return code == other.code && named == other.named && total == other.total;
        }
    };

    explicit CoverageChart(QWidget* parent = nullptr);

    void setBars(const QList<Bar>& bars);
    const QList<Bar>& bars() const { return bars_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Bar> bars_;
};
