/*
 * Writes a made-up element collection to disk and returns the counts that tests and benchmarks
 * compare against. GenerateCollection first searches for the falloff that gives the wanted share
 * of missing names, then picks the folders each language covers, then writes the folders parents
 * first, and the elements last. The small helpers turn numbers into names and names into file
 * bytes. One seeded generator feeds the random choices in sequence, so adding, dropping or moving
 * a draw changes everything generated after it.
 */
#include "support/collection_tree.h"

#include "domain/qet/qet_directory_writer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

// Forty words and twenty qualifiers give 800 different names before a number has to be added.
const char* const kWords[] = { "Connectors", "Relays", "Contacts", "Sensors", "Motors", "Switches",
    "Terminals", "Cables", "Fuses", "Lamps", "Transformers", "Valves", "Pumps", "Meters",
    "Controllers", "Drives", "Breakers", "Buttons", "Outlets", "Modules", "Converters", "Batteries",
    "Resistors", "Capacitors", "Diodes", "Heaters", "Fans", "Filters", "Pipes", "Cylinders",
    "Encoders", "Displays", "Antennas", "Speakers", "Alarms", "Timers", "Counters", "Supplies",
    "Inputs", "Outputs" };
// The empty first entry makes names 0 to 39 plain single words.
const char* const kQualifiers[]
    = { "", "for panels", "safety", "industrial", "miniature", "signalling", "power", "control",
          "auxiliary", "outdoor", "DIN rail", "three-phase", "single-phase", "low voltage",
          "high voltage", "pneumatic", "hydraulic", "digital", "analog", "modular" };

// Different numbers from 0 up give different names: the remainder picks the word, the quotient the
// qualifier, and each full round of 800 a number. For 845, the word is 845 % 40 = 5, the qualifier
// 21 % 20 = 1 and the round 845 / 800 + 1 = 2, giving "Switches for panels 2".
QString englishName(int n)
{
    const int words = int(std::size(kWords));
    const QString word = QString::fromLatin1(kWords[n % words]);
    const QString qualifier
        = QString::fromLatin1(kQualifiers[(n / words) % int(std::size(kQualifiers))]);
    QString name = qualifier.isEmpty() ? word : word + u' ' + qualifier;
    if (n >= words * int(std::size(kQualifiers)))
        name += QStringLiteral(" %1").arg(n / (words * int(std::size(kQualifiers))) + 1);
    return name;
}

// Each character that is not a letter or digit becomes one underscore, so "Relays DIN rail" gives
// "relays_din_rail".
QString Slug(const QString& text)
{
    QString slug;
    for (const QChar c : text.toLower())
        slug += c.isLetterOrNumber() ? c : u'_';
    return slug;
}

// Share of folders that name the language at place `j` of `count` others: falling off
// steeply, the first few nearly complete, the last nearly empty.
double Coverage(int j, int count, double exponent)
{
    // Place 0 gets 0.97 whatever the exponent; a larger exponent lowers the later places. At place
    // 9 of 27, exponent 1 gives about 0.65 and exponent 2 about 0.43.
    return 0.97 * std::pow(1.0 - double(j) / count, exponent);
}

qet::Name MakeName(const QString& code, const QString& text)
{
    qet::Name name;
    name.code = code;
    name.text = text;
    return name;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Names are written in the order given, so the caller sorts them. The drawing is the same for each
// element; files differ only in their uuid and names.
QByteArray ElementBytes(const QList<qet::Name>& names, int n)
{
    QByteArray bytes = "<definition version=\"0.100.0\" type=\"element\" link_type=\"simple\" "
                       "width=\"30\" height=\"40\" hotspot_x=\"15\" hotspot_y=\"20\">\n";
    bytes += "    <uuid uuid=\"{" + QByteArray::number(100000000 + n)
        + "-0000-4000-8000-000000000000}\"/>\n";
    bytes += "    <names>\n";
    for (const qet::Name& name : names)
        bytes += "        " + qet::NameElement(name.code, name.text).toUtf8() + '\n';
    bytes += "    </names>\n";
    bytes += "    <kindInformations>\n"
             "        <kindInformation name=\"type\">generic</kindInformation>\n"
             "    </kindInformations>\n"
             "    <informations></informations>\n"
             "    <description>\n";
    for (int i = 0; i < 24; ++i) {
        bytes += "        <line x1=\"" + QByteArray::number(i) + "\" y1=\"0\" x2=\""
            + QByteArray::number(i + 5)
            + "\" y2=\"10\" end1=\"none\" end2=\"none\" length1=\"1.5\" length2=\"1.5\" "
              "antialias=\"false\" style=\"line-style:normal;line-weight:normal;filling:none;"
              "color:black\"/>\n";
    }
    bytes += "        <terminal x=\"0\" y=\"-20\" orientation=\"n\" type=\"Generic\" "
             "uuid=\"{00000000-0000-4000-8000-000000000001}\" name=\"1\"/>\n"
             "    </description>\n"
             "</definition>\n";
    return bytes;
}

} // namespace

// The order carries meaning: the first code is the source, and the further back a code stands, the
// fewer folders get it.
QStringList CollectionLanguages()
{
    return { QStringLiteral("en"), QStringLiteral("pt_BR"), QStringLiteral("zh"),
        QStringLiteral("cs"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ko"),
        QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("nl"), QStringLiteral("el"),
        QStringLiteral("ru"), QStringLiteral("es"), QStringLiteral("da"), QStringLiteral("ja"),
        QStringLiteral("ar"), QStringLiteral("pt"), QStringLiteral("ca"), QStringLiteral("hu"),
        QStringLiteral("nl_BE"), QStringLiteral("hr"), QStringLiteral("nb"), QStringLiteral("ro"),
        QStringLiteral("sr"), QStringLiteral("mn"), QStringLiteral("sl"), QStringLiteral("tr"),
        QStringLiteral("sk") };
}

GeneratedCollection GenerateCollection(const QString& root, const CollectionShape& shape)
{
    GeneratedCollection made;
    made.languages = shape.languages.isEmpty() ? CollectionLanguages() : shape.languages;
    QRandomGenerator rng(shape.seed);
    const int count = std::max(1, shape.directories);
    const int others = int(made.languages.size()) - 1;

    // The exponent that makes the coverage come to the share asked for.
    const double present = (1.0 - shape.missingShare) * made.languages.size() - 1.0;
    // With 28 languages and 0.64 missing, the other 27 shares must add up to 0.36 * 28 - 1 = 9.08.
    // The sum falls as the exponent grows, so a sum that is too large moves the lower bound up. A
    // share out of reach ends at one of the bounds.
    double low = 0.01, high = 50;
    for (int step = 0; step < 60; ++step) {
        const double mid = (low + high) / 2;
        double sum = 0;
        for (int j = 0; j < others; ++j)
            sum += Coverage(j, others, mid);
        (sum > present ? low : high) = mid;
    }
    // Each language is in exactly its share of the folders, chosen at random.
    QVector<QSet<int>> has(others);
    for (int j = 0; j < others; ++j) {
        // Shuffling all folder numbers and taking the first few gives an exact count, which a
        // separate chance per folder would not: place 0 of 1000 folders gets 970.
        QVector<int> order(count);
        for (int i = 0; i < count; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        const int take = int(std::lround(Coverage(j, others, low) * count));
        for (int k = 0; k < take; ++k)
            has[j].insert(order.at(k));
    }

    // Folder i (i > 0) sits in an earlier folder no deeper than 4, or at the top.
    QVector<QString> folders(count);
    QVector<int> depth(count, 0);
    QSet<int> names;
    for (int i = 0; i < count; ++i) {
        // Each name once, then names again at random.
        const int distinct = std::max(1, shape.distinctNames);
        // With 1000 folders and 800 names, folders 0 to 799 use each name once and the last 200
        // repeat some.
        const int n = i < distinct ? i : int(rng.bounded(distinct));
        names.insert(n);
        const bool prefixed = rng.generateDouble() < shape.prefixedShare;
        // The prefix is one of "10_" to "90_" and goes before the name in each language of the
        // folder.
        const QString prefix
            = prefixed ? QStringLiteral("%1_").arg((rng.bounded(9) + 1) * 10) : QString();
        const QString english = englishName(n);
        int parent = -1;
        // The first eight folders stay at the top. They have depth 0, so the draw below can always
        // find a parent that is shallow enough and the loop ends.
        if (i >= 8) {
            do
                parent = int(rng.bounded(i));
            while (depth.at(parent) >= 4);
        }
        depth[i] = parent < 0 ? 0 : depth.at(parent) + 1;
        // The padded index keeps paths apart when English names repeat; folder 7 is "0007_cables".
        const QString folderName
            = QStringLiteral("%1_%2").arg(i, 4, 10, QLatin1Char('0')).arg(Slug(english));
        folders[i] = parent < 0 ? QDir(root).filePath(folderName)
                                : QDir(folders.at(parent)).filePath(folderName);
        QDir().mkpath(folders.at(i));

        QList<qet::Name> list;
        // The source name is added unconditionally, so only the other languages can count as
        // missing.
        list.append(MakeName(made.languages.first(), prefix + english));
        for (int j = 0; j < others; ++j) {
            if (has.at(j).contains(i))
                list.append(MakeName(made.languages.at(j + 1),
                    prefix + made.languages.at(j + 1) + QStringLiteral(" ") + english));
            else
                ++made.missing;
        }
        WriteBytes(QDir(folders.at(i)).filePath(QStringLiteral("qet_directory")),
            qet::QetDirectoryBytes(qet::SortedByCode(list)));
    }
    made.directories = count;
    // The default shape has 1000 * 28 = 28000 slots, of which about 17920 are missing, apart from
    // rounding.
    made.slots = count * int(made.languages.size());
    made.distinctNames = int(names.size());

    // Elements: names like the folders', each language kept with the folders' coverage.
    for (int e = 0; e < shape.elements; ++e) {
        const int folder = int(rng.bounded(count));
        // Numbers up to 3999 reach past the 800 plain names, so some end in 2 to 5. The added word
        // keeps element texts different from folder names.
        const QString english = englishName(int(rng.bounded(4000))) + QStringLiteral(" element");
        QList<qet::Name> list;
        list.append(MakeName(made.languages.first(), english));
        for (int j = 0; j < others; ++j) {
            // Here each element draws for itself, so the share is met only on average, and gaps
            // are not added to the missing count.
            if (rng.generateDouble() < Coverage(j, others, low))
                list.append(MakeName(made.languages.at(j + 1),
                    made.languages.at(j + 1) + QStringLiteral(" ") + english));
        }
        WriteBytes(QDir(folders.at(folder))
                       .filePath(QStringLiteral("e%1.elmt").arg(e, 5, 10, QLatin1Char('0'))),
            ElementBytes(qet::SortedByCode(list), e));
    }
    made.elements = std::max(0, shape.elements);
    return made;
}
