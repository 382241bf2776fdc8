// The route table: its 49 routes in menu order, the display names in three languages, and which routes a
// session may open.
#include "api/api.h"
#include "class/sessao_usuario.h"
#include "environment/flavor_config.h"
#include "modulos_qml.h"
#include "routes/rota.h"
#include "settings/settings_controller.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace dromik;
using dromik::testing::sistema;
using namespace Qt::StringLiterals;

// The permittedRoutes table keeps this list as a column, and QTest stores and fetches columns by
// meta type. The macro specialises a template in the global namespace, so it stands outside the
// unnamed one and spells the type in full.
Q_DECLARE_METATYPE(QList<dromik::Sistema>)

namespace {

// Keeps the order and any repeats, so a comparison of the result also checks the sequence, and the
// table test can count duplicates in it.
QStringList codes(const QList<Rota> &rotas)
{
    QStringList list;
    for (const Rota &rota : rotas)
        list << rota.code;
    return list;
}

} // namespace

// Checks the route table by itself, then the names and permissions worked out from it. The
// language is state shared by the whole process, so the name test sets it before each lookup.
class TestRotas : public QObject
{
    Q_OBJECT

private:
    // Borrowed: the address of the process's own settings object, taken in initTestCase and not
    // deleted here.
    SettingsController *m_settings = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = &testing::configuracoesDoProcesso();
        registrarModulosQml(); // the screens' files come with their feature's module
    }

    void tableHasEveryRouteOnceWithItsPage()
    {
        const QList<Rota> rotas = recursos();
        QCOMPARE(rotas.size(), 49);
        QCOMPARE(rotas.first().code, u"tela-menu"_s);
        QCOMPARE(rotas.first().nome, u"Menu"_s);
        QCOMPARE(rotas[6].icon, u"local_shipping"_s);
        QCOMPARE(rotas[6].iconStyle, u"outlined"_s);
        QCOMPARE(rotas.last().code, u"tela-despachos-turno"_s);
        const QStringList all = codes(rotas);
        // A set drops repeats: two rows sharing a code would leave 48 here while the list still
        // had 49.
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()).size(), 49);
        for (const Rota &rota : rotas) {
            QVERIFY2(rota.code.startsWith(u"tela-"_s), qPrintable(rota.code));
            // A resource URL's path lacks the colon that QFile expects: qrc:/Dromik/Menu/Menu.qml
            // gives /Dromik/Menu/Menu.qml, which is looked up as :/Dromik/Menu/Menu.qml.
            QVERIFY2(QFile::exists(u':' + rota.tela.path()), qPrintable(rota.tela.toString()));
        }
        QCOMPARE(rotas.first().toString(),
                 u"Route(nome: Menu, tela: qrc:/Dromik/Menu/Menu.qml, code: tela-menu, icon: menu)"_s);
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pt");
        QTest::addColumn<QString>("es");
        QTest::addColumn<QString>("en");
        QTest::newRow("menu") << u"tela-menu"_s << u"MENU"_s << u"MENÚ"_s << u"MENU"_s;
        QTest::newRow("same name, other key")
            << u"tela-recebimento-lote"_s << u"Recebimento"_s << u"Recepción"_s << u"Receipt"_s;
        QTest::newRow("stored apart from shown")
            << u"tela-consolidacao"_s << u"Consolidado"_s << u"Consolidado"_s << u"Consolidated"_s;
        QTest::newRow("stored in Spanish")
            << u"tela-interrupcao-embarque"_s << u"Interrupções"_s << u"Interrupciones"_s << u"Interruptions"_s;
        QTest::newRow("one name everywhere")
            << u"tela-gate"_s << u"Gate In/Out"_s << u"Gate In/Out"_s << u"Gate In/Out"_s;
        // A key with no display name comes back unchanged in all three languages, rather than
        // empty.
        QTest::newRow("a function key") << u"func-estorno-massa"_s << u"func-estorno-massa"_s << u"func-estorno-massa"_s
                                        << u"func-estorno-massa"_s;
        // The lookup is case-sensitive: the capitals miss tela-menu, so the key itself returns
        // instead of MENU or MENÚ.
        QTest::newRow("other letter case") << u"TELA-MENU"_s << u"TELA-MENU"_s << u"TELA-MENU"_s << u"TELA-MENU"_s;
    }

    void displayNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, pt);
        QFETCH(QString, es);
        QFETCH(QString, en);
        m_settings->changeLocale(u"pt"_s);
        QCOMPARE(getLocalizedRouteName(code), pt);
        m_settings->changeLocale(u"es"_s);
        QCOMPARE(getLocalizedRouteName(code), es);
        m_settings->changeLocale(u"en"_s);
        QCOMPARE(getLocalizedRouteName(code), en);
        // A failed comparison returns before this line, but the next row still starts correctly
        // because it sets pt itself.
        m_settings->changeLocale(u"pt"_s);
    }

    void permittedRoutes_data()
    {
        QTest::addColumn<QList<Sistema>>("sistemas");
        QTest::addColumn<QStringList>("permitted");
        QTest::newRow("no session") << QList<Sistema>{} << QStringList{};
        QTest::newRow("only another system") << QList<Sistema>{sistema(7, {u"tela-menu"_s})} << QStringList{};
        // The result follows the table, so the menu comes first though it was granted third;
        // func-x is granted but is no route, and drops out.
        QTest::newRow("table order, not grant order")
            << QList<Sistema>{sistema(12, {u"tela-despachos-turno"_s, u"func-x"_s, u"tela-menu"_s, u"tela-avaria"_s})}
            << QStringList{u"tela-menu"_s, u"tela-avaria"_s, u"tela-despachos-turno"_s};
        // Grants are not merged: the second system 12 adds nothing, so tela-embarque is absent,
        // and system 7 is passed over.
        QTest::newRow("first system with the id only")
            << QList<Sistema>{sistema(7, {u"tela-estorno"_s}), sistema(12, {u"tela-menu"_s}),
                              sistema(12, {u"tela-embarque"_s})}
            << QStringList{u"tela-menu"_s};
        QTest::newRow("exact case") << QList<Sistema>{sistema(12, {u"Tela-Menu"_s})} << QStringList{};
    }

    void permittedRoutes()
    {
        QFETCH(QList<Sistema>, sistemas);
        QFETCH(QStringList, permitted);
        SessaoUsuario sessao;
        Api api(sessao, Api::Enderecos{});
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = sistemas;
        // The session is opened after the client is built on it, so getRotas has to read the
        // grants when called, not when the client is constructed.
        sessao.abrir(dados);
        QCOMPARE(codes(api.getRotas(12)), permitted);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRotas)
#include "tst_rotas.moc"
