// Every icon name the program draws exists in the icon font: the font turns the name into one glyph by a
// ligature, and a name it does not know is drawn as its letters. The names come from the route table and
// from the module's QML files, so a new name joins the check by being used.
#include "Main.h"
#include "routes/rota.h"
#include "support/programa_de_testes.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

// Properties whose text is an icon name wherever they are set; an Icon's own is `name`.
const QStringList propriedadesDeIcone{u"iconName"_s, u"prefixIcon"_s, u"suffixIcon"_s,
                                      u"icon"_s,     u"icon.name"_s,  u"iconeConsulta"_s};

// The icon names one QML file writes: the quoted texts of an Icon's `name` and of the icon properties,
// both texts of a condition included. Comments aside, the file is cut at braces, semicolons and line ends
// outside strings; each `Type {` opens an object of that type, any other brace a nameless block.
QStringList nomesNoQml(const QString &qml)
{
    static const QRegularExpression ligacao(
        u"^\\s*(?:(?:readonly|required|default)\\s+)*(?:property\\s+[\\w.<>]+\\s+)?([A-Za-z_][\\w.]*)\\s*:(.*)$"_s,
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tipo(u"([A-Z]\\w*)\\s*$"_s);
    static const QRegularExpression texto(u"\"([^\"]*)\"|'([^']*)'"_s);

    QStringList nomes;
    QStringList tipos; // the objects and blocks the cut is inside of, innermost last
    QString trecho;
    auto fecharTrecho = [&] {
        const QRegularExpressionMatch m = ligacao.match(trecho);
        if (m.hasMatch()) {
            const QString propriedade = m.captured(1);
            const bool deIcone = propriedadesDeIcone.contains(propriedade)
                || (propriedade == u"name" && !tipos.isEmpty() && tipos.last() == u"Icon");
            if (deIcone) {
                for (auto it = texto.globalMatch(m.captured(2)); it.hasNext();) {
                    const QRegularExpressionMatch s = it.next();
                    nomes << (s.hasCaptured(1) ? s.captured(1) : s.captured(2));
                }
            }
        }
    };
    for (qsizetype i = 0; i < qml.size(); ++i) {
        const QChar c = qml[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = qml.indexOf(c, i + 1);
            if (fim < 0)
                break;
            trecho += qml.mid(i, fim - i + 1);
            i = fim;
            continue;
        }
        if (qml.mid(i, 2) == u"//" || qml.mid(i, 2) == u"/*") {
            const bool linha = qml[i + 1] == u'/';
            const qsizetype fim = qml.indexOf(linha ? u"\n"_s : u"*/"_s, i + 2);
            if (fim < 0)
                break;
            i = linha ? fim - 1 : fim + 1; // a line comment leaves its line end to cut at
            continue;
        }
        if (c != u'{' && c != u'}' && c != u';' && c != u'\n') {
            trecho += c;
            continue;
        }
        fecharTrecho();
        if (c == u'{')
            tipos << tipo.match(trecho).captured(1);
        else if (c == u'}' && !tipos.isEmpty())
            tipos.removeLast();
        trecho.clear();
    }
    fecharTrecho();
    return nomes;
}

// name -> where it is used, for the rows' names.
QHash<QString, QString> nomesUsados()
{
    QHash<QString, QString> usados;
    for (const Rota &rota : recursos())
        usados.insert(rota.icon, rota.code);
    QDirIterator arquivos(u":/Dromik"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString caminho = arquivos.next();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            qFatal("%s could not be read", qPrintable(caminho));
        for (const QString &nome : nomesNoQml(QString::fromUtf8(arquivo.readAll())))
            usados.insert(nome, caminho.mid(QStringLiteral(":/Dromik/").size()));
    }
    return usados;
}

QFont fonteDeIcones()
{
    QFont fonte(u"Material Icons"_s);
    fonte.setPixelSize(24);
    return fonte;
}

// The glyphs the icon font draws for a text, after its ligatures; empty when another font draws any of it.
QList<quint32> glifos(const QString &nome)
{
    QTextLayout layout(nome, fonteDeIcones());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> indices;
    for (const QGlyphRun &corrida : layout.glyphRuns()) {
        if (corrida.rawFont().familyName() != u"Material Icons")
            return {};
        indices += corrida.glyphIndexes();
    }
    return indices;
}

// One glyph of the font's own: the font knows the name.
bool umIcone(const QList<quint32> &glifos)
{
    return glifos.size() == 1 && glifos.first() != 0;
}

} // namespace

class TestIconNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarFonteDeIcones();
        QVERIFY2(QRawFont::fromFont(fonteDeIcones()).familyName() == u"Material Icons",
                 "the icon font is not installed");
    }

    // The reader of QML finds names in every form the files write them.
    void readsNamesFromQml_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("icon on its own lines")
            << u"Icon {\n    id: i\n    name: \"close\"\n}"_s << QStringList{u"close"_s};
        QTest::newRow("icon on one line, other texts left out")
            << u"contentItem: Icon { name: \"menu\"; color: \"white\" }\nAccessible.name: \"Menu\""_s
            << QStringList{u"menu"_s};
        QTest::newRow("both names of a condition")
            << u"Icon {\n    name: a ? \"visibility_off\" : 'visibility' // \"not_this\"\n}"_s
            << QStringList{u"visibility_off"_s, u"visibility"_s};
        QTest::newRow("icon properties of other types")
            << u"Input { prefixIcon: \"lock\"; suffixIcon: \"list\" }\nMenuCard { iconName: \"logout\" }\n"
               u"RaisedButton { icon.name: \"key\" }\nIconListTextWidget { icon: \"badge\" }"_s
            << QStringList{u"lock"_s, u"list"_s, u"logout"_s, u"key"_s, u"badge"_s};
        QTest::newRow("default of a declared property")
            << u"Item { property string suffixIcon: \"search\"; property string label: \"Busca\" }"_s
            << QStringList{u"search"_s};
        QTest::newRow("name of another type or of a nested object")
            << u"Item {\n    name: \"x\"\n    Icon {\n        Text { name: \"y\" }\n        name: \"z\"\n    }\n}"_s
            << QStringList{u"z"_s};
    }

    void readsNamesFromQml()
    {
        QFETCH(QString, qml);
        QFETCH(QStringList, nomes);
        QCOMPARE(nomesNoQml(qml), nomes);
    }

    // The check itself tells a name of the font from one it lacks.
    void fontTellsKnownNames_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("existe");
        QTest::newRow("arrow_back") << u"arrow_back"_s << true;
        QTest::newRow("qr_code_scanner") << u"qr_code_scanner"_s << true;
        QTest::newRow("barcode_reader") << u"barcode_reader"_s << false;
        QTest::newRow("misspelt") << u"arow_back"_s << false;
    }

    void fontTellsKnownNames()
    {
        QFETCH(QString, nome);
        QFETCH(bool, existe);
        QCOMPARE(umIcone(glifos(nome)), existe);
    }

    // The icons are drawn from the TrueType copy of the font, which FreeType maps as it is; the package's WOFF2
    // copy of the same name has to be unpacked each time it is opened, which costs the start-up a good part of
    // its time.
    void iconsAreDrawnFromTheTrueTypeFile()
    {
        const QList<quint32> fechar = glifos(u"close"_s);
        QVERIFY(umIcone(fechar));
        QFile mapas(u"/proc/self/maps"_s);
        QVERIFY(mapas.open(QIODevice::ReadOnly));
        const QByteArray mapeados = mapas.readAll();
        QVERIFY2(mapeados.contains("material-design-icons-iconfont/MaterialIcons-Regular.ttf"),
                 "the icon font drawn is not the TrueType file");
    }

    void everyUsedNameIsInTheFont_data()
    {
        QTest::addColumn<QString>("nome");
        const QHash<QString, QString> usados = nomesUsados();
        QVERIFY2(usados.contains(u"visibility_off"_s) && usados.contains(u"input"_s),
                 "the names of the QML files or of the routes were not found");
        QStringList nomes = usados.keys();
        nomes.sort();
        for (const QString &nome : std::as_const(nomes))
            QTest::newRow(qPrintable(nome + u" ("_s + usados.value(nome) + u')')) << nome;
    }

    void everyUsedNameIsInTheFont()
    {
        QFETCH(QString, nome);
        const QList<quint32> g = glifos(nome);
        QVERIFY2(umIcone(g),
                 qPrintable(u"the icon font has no glyph for \"%1\" (%2 glyphs)"_s.arg(nome).arg(g.size())));
    }
};

DROMIK_TEST_MAIN(TestIconNames)
#include "tst_icon_names.moc"
