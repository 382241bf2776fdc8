// Which language a code, a session and a user's systems give.
#include "class/login_completo_v3.h"
#include "support/programa_de_testes.h"
#include "utils/idioma.h"

#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

const QString nothing = u"<none>"_s;

std::optional<QString> given(const QString &value)
{
    return value == nothing ? std::nullopt : std::optional(value);
}

Sistema sistema(qint64 idsistema, const QString &idioma)
{
    Sistema s;
    s.idsistema = idsistema;
    s.idiomasistema = idioma;
    return s;
}

} // namespace

class TestIdioma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("code");

        QTest::newRow("PT-BR") << u"PT-BR"_s << u"pt"_s;
        QTest::newRow("en_US with blanks") << u" en_US "_s << u"en"_s;
        QTest::newRow("Español") << u"Español"_s << u"es"_s;
        QTest::newRow("English") << u"English"_s << u"en"_s;
        QTest::newRow("Português starts with po") << u"Português"_s << nothing;
        QTest::newRow("one letter") << u"p"_s << nothing;
        QTest::newRow("fr") << u"fr"_s << nothing;
        QTest::newRow("empty") << u""_s << nothing;
        QTest::newRow("no value") << nothing << nothing;
        QTest::newRow("tab and newline") << u"\tes\n"_s << u"es"_s;
    }

    void normalizes()
    {
        QFETCH(QString, value);
        QFETCH(QString, code);
        QCOMPARE(normalizarIdioma(given(value)).value_or(nothing), code);
    }

    void resolves_data()
    {
        QTest::addColumn<QString>("sessao");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("code");

        QTest::newRow("session first") << u"es"_s << u"en"_s << u"es"_s;
        QTest::newRow("empty session, system EN") << u""_s << u"EN"_s << u"en"_s;
        QTest::newRow("nothing recognised") << u"xx"_s << u"yy"_s << u"pt"_s;
        QTest::newRow("no system") << u""_s << nothing << u"pt"_s;
    }

    void resolves()
    {
        QFETCH(QString, sessao);
        QFETCH(QString, sistema);
        QFETCH(QString, code);
        QCOMPARE(resolverIdiomaDromik(given(sessao), given(sistema)), code);
    }

    void loginLanguageTakesTheFirstEntryOfTheSystem()
    {
        LoginCompletoV3 dados;
        dados.usuario.sistemas = {sistema(3, u"en"_s), sistema(12, u"es"_s), sistema(12, u"en"_s)};
        QCOMPARE(idiomaDoLogin(dados, 12), u"es"_s);
        QCOMPARE(idiomaDoLogin(dados, 99), u"pt"_s); // another system's language does not count

        dados.usuario.sessao.idioma = u"en-GB"_s;
        QCOMPARE(idiomaDoLogin(dados, 12), u"en"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestIdioma)
#include "tst_idioma.moc"
