// The menu's routes, texts, logout and exit confirmation, with the recording UI port.
#include "api/api_fixture.h"
#include "environment/flavor_config.h"
#include "models/menu_model.h"
#include "settings/settings_controller.h"
#include "support/fake_ui_port.h"
#include "support/servicos_de_teste.h"
#include "support/session_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Reads one role from each row as text, so that a whole menu column can be compared with one list.
// Three tests open a session with chosen routes, build a MenuModel on the test services and look
// at its rows, texts and recorded navigation; the exit test opens no session and queues the
// dialog's answer instead. The settings controller is shared by the tests, so a language left
// changed would reach the next one.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0), role).toString();
    return values;
}

} // namespace

class TestMenuModel : public QObject
{
    Q_OBJECT

private:
    // Borrowed from configuracoesDoProcesso, so nothing here deletes it.
    SettingsController *m_settings = nullptr;

private Q_SLOTS:
    void initTestCase() { m_settings = &testing::configuracoesDoProcesso(); }

    void offersThePermittedRoutesInTableOrder()
    {
        // The session is filled by hand below, so no server has to answer.
        ApiDeTeste t(closedBase());
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana"_s;
        // Given as gate, menu, embarque but expected as embarque, gate: the order comes from the
        // menu, not from the session, and tela-menu gets no row.
        dados.usuario.sistemas = {sistema(12, {u"tela-gate"_s, u"tela-menu"_s, u"tela-embarque"_s})};
        t.sessao.abrir(dados);
        FakeUiPort ui;
        MenuModel model(servicosDeTeste(&t.api, &ui, m_settings));
        // Attached before the language changes, so it also checks the signals the model sends
        // then.
        QAbstractItemModelTester tester(&model);
        QCOMPARE(column(model, MenuModel::CodeRole), (QStringList{u"tela-embarque"_s, u"tela-gate"_s}));
        QCOMPARE(column(model, MenuModel::NameRole), (QStringList{u"Embarque"_s, u"Gate In/Out"_s}));
        QCOMPARE(model.saudacao(), u"Olá, Ana"_s);

        QSignalSpy names(&model, &QAbstractItemModel::dataChanged);
        m_settings->changeLocale(u"en"_s);
        // One signal covers the change of both names, although "Gate In/Out" reads the same in pt
        // and en.
        QCOMPARE(names.count(), 1);
        QCOMPARE(column(model, MenuModel::NameRole), (QStringList{u"Shipment"_s, u"Gate In/Out"_s}));
        QCOMPARE(model.titulo(), u"MENU"_s);
        m_settings->changeLocale(u"es"_s);
        QCOMPARE(model.titulo(), u"MENÚ"_s);
        QCOMPARE(model.sairTexto(), u"Cerrar Sesión"_s);
        QCOMPARE(model.logoutTexto(), u"CERRAR SESIÓN"_s);
        QCOMPARE(model.saudacao(), u"Hola, Ana"_s);
        // Puts the shared language back; the exit test compares Portuguese texts.
        m_settings->changeLocale(u"pt"_s);

        // Row 1 is tela-gate in the menu's order, though it came first in the session.
        model.abrir(1);
        QCOMPARE(ui.navegacao, QStringList{u"empilhar qrc:/Dromik/screens/pendentes/Gate.qml"_s});
    }

    void onlyTheMenuRouteGivesNoCards()
    {
        ApiDeTeste t(closedBase());
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, {u"tela-menu"_s})};
        t.sessao.abrir(dados);
        FakeUiPort ui;
        MenuModel model(servicosDeTeste(&t.api, &ui, m_settings));
        QCOMPARE(model.rowCount(), 0);
    }

    void logoutLeavesOnlyTheLoginScreen()
    {
        ApiDeTeste t(closedBase()); // the server cannot be reached: the session ends all the same
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, {u"tela-gate"_s})};
        t.sessao.abrir(dados);
        FakeUiPort ui;
        MenuModel model(servicosDeTeste(&t.api, &ui, m_settings));
        aguardar(model.logout());
        // Comparing the whole list also proves that nothing else was navigated to.
        QCOMPARE(ui.navegacao, QStringList{u"reiniciar "_s + MenuModel::paginaLogin});
        QCOMPARE(t.sessao.dados(), sessaoVazia());
        QCOMPARE(model.rowCount(), 0);
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Não") << false;
        QTest::newRow("Sim") << true;
    }

    void exitAsksFirst()
    {
        QFETCH(bool, answer);
        ApiDeTeste t(closedBase());
        FakeUiPort ui;
        // Queued before the question, so that the port has an answer when the dialog is asked for.
        ui.respostas.push_back(answer);
        MenuModel model(servicosDeTeste(&t.api, &ui, m_settings));
        QSignalSpy confirmed(&model, &MenuModel::saidaConfirmada);
        model.pedirSaida();
        // Waits with the event loop running, and guards the indexing of the first dialog below.
        QTRY_COMPARE(ui.dialogos.size(), 1);
        QCOMPARE(ui.dialogos[0].titulo, u"Tem certeza?"_s);
        QCOMPARE(ui.dialogos[0].texto, u"Você deseja sair do app?"_s);
        QTRY_COMPARE(confirmed.count(), answer ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestMenuModel)
#include "tst_menu_model.moc"
