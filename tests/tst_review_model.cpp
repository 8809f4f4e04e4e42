/*
 * Checks how a model of proposed names keeps its ticks and edits, and how a filter over it ticks
 * or unticks many rows in one go. Both tests load the same six rows from Proposals() and refer to
 * them by position, so reordering that list changes which rows they expect. The first test acts
 * through ReviewFilter and looks at the model behind it; the second edits the model directly and
 * reads the outcome back with reviewed().
 */
#include "ui/collection/review_model.h"

#include <QSignalSpy>
#include <QTest>

namespace {

qet::Proposal Made(const QString& path, const QString& lang, const QString& name,
    qet::ProposalOrigin origin = qet::ProposalOrigin::Service, const QString& warning = {})
{
    qet::Proposal proposal;
    proposal.path = path;
    proposal.lang = lang;
    proposal.source = QStringLiteral("Relays");
    proposal.name = name;
    proposal.origin = origin;
    proposal.warning = warning;
    // A warning takes the tick away from the start, so of the six rows only row 3, made with
    // "clash", begins unticked and the count starts at 5.
    proposal.accepted = warning.isEmpty();
    if (origin == qet::ProposalOrigin::Renamed)
        proposal.renamedFrom = QStringLiteral("zn");
    return proposal;
}

// Two files, three languages, a rename that can be done and one that clashes.
QList<qet::Proposal> Proposals()
{
    return { Made("/c/a/qet_directory", "zh", "继电器", qet::ProposalOrigin::Renamed),
        Made("/c/a/qet_directory", "de", "Relais"), Made("/c/a/qet_directory", "fr", "Relais"),
        Made("/c/b/qet_directory", "zh", "开关", qet::ProposalOrigin::Renamed, "clash"),
        Made("/c/b/qet_directory", "de", "Schalter"),
        Made("/c/b/qet_directory", "nl", "Schakelaars") };
}

QString Code(const QString& code) { return code; }

} // namespace

class TestReviewModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allAcceptedInOneChange_data();
    void allAcceptedInOneChange();
    void reviewedAsLeft();
};

void TestReviewModel::allAcceptedInOneChange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("changed"); // the rows the reject reaches
    QTest::newRow("every row") << ""
                               << "" << QList<int> { 0, 1, 2, 4, 5 };
    QTest::newRow("one language") << ""
                                  << "de" << QList<int> { 1, 4 };
    // "b/" shows rows 3, 4 and 5, but row 3 has no tick to lose, which leaves 4 and 5.
    QTest::newRow("one file") << "b/"
                              << "" << QList<int> { 4, 5 };
    QTest::newRow("none shown") << "nothing"
                                << "" << QList<int> {};
}

void TestReviewModel::allAcceptedInOneChange()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QList<int>, changed);
    ReviewModel model;
    ReviewFilter filter(&model);
    model.setProposals(Proposals(), "/c", &Code);
    QCOMPARE(model.acceptedCount(), 5);
    filter.setText(text);
    filter.setLanguage(language);
    // The spy starts after the filter is set, so it counts just the signals of the reject.
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    filter.setShownAccepted(false);
    // Rows 1 and 4 are not neighbours, yet their change must still arrive as a single signal.
    QCOMPARE(spy.size(), changed.isEmpty() ? 0 : 1);
    QCOMPARE(model.acceptedCount(), 5 - changed.size());
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.isTicked(row), row != 3 && !changed.contains(row));
    // The clashing rename stays unticked, whatever is accepted.
    filter.setShownAccepted(true);
    QVERIFY(!model.isTicked(3));
    QCOMPARE(model.acceptedCount(), 5);
}

// Edits are trimmed; one edited to nothing is not written; a rename's name cannot be edited.
void TestReviewModel::reviewedAsLeft()
{
    ReviewModel model;
    model.setProposals(Proposals(), "/c", &Code);
    const auto at = [&](int row, int column) { return model.index(row, column); };
    QVERIFY(model.setData(at(1, ReviewModel::Name), "  Relaisse\n"));
    QCOMPARE(at(1, ReviewModel::Origin).data().toString(), "reviewed");
    // Without its spaces this is the name the row already had, so it does not count as reviewed.
    QVERIFY(model.setData(at(2, ReviewModel::Name), " Relais "));
    QCOMPARE(at(2, ReviewModel::Origin).data().toString(), "service");
    // The blank edit is taken, but the row loses its tick: it comes back below as "de  0", with
    // nothing between the spaces.
    QVERIFY(model.setData(at(4, ReviewModel::Name), " "));
    QVERIFY(!model.setData(at(0, ReviewModel::Name), "x"));
    QVERIFY(!model.setData(at(3, ReviewModel::Accept), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(at(3, ReviewModel::Path).data().toString(), "b/qet_directory");
    QCOMPARE(at(3, ReviewModel::Language).data().toString(), QString("zn \u2192 zh"));
    QStringList reviewed;
    for (const qet::Proposal& proposal : model.reviewed())
        reviewed.append(
            QStringLiteral("%1 %2 %3").arg(proposal.lang, proposal.name).arg(proposal.accepted));
    QCOMPARE(reviewed,
        (QStringList { "zh 继电器 1", "de Relaisse 1", "fr Relais 1", "zh 开关 0", "de  0",
            "nl Schakelaars 1" }));
    // Six rows, less the clashing rename in row 3 and the emptied name in row 4.
    QCOMPARE(model.acceptedCount(), 4);
}

QTEST_MAIN(TestReviewModel)
#include "tst_review_model.moc"
