// The menu's routes, texts, logout and exit confirmation, with the recording UI port.
#include "components/telas/menu_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Reads one role from each row, top to bottom, as text, so a single comparison checks content,
// order and row count together. A role with no value comes back as an empty string, which equals
// QString() in the expected lists.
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
    // No back end answers: the menu asks nothing of it but the logout, which ends the session all the same.
    std::unique_ptr<AmbienteDeModelo> m_amb;

private Q_SLOTS:
    // A new environment for each test keeps the session, the locale and the recorded navigation of
    // one test out of the next.
    void init() { m_amb = std::make_unique<AmbienteDeModelo>(AmbienteDeModelo::Opcoes{.servidorAlcancavel = false}); }
    // The models are locals of the test functions, so they are gone before the environment whose
    // services they were built with is destroyed.
    void cleanup() { m_amb.reset(); }

    void offersThePermittedRoutesInTableOrder()
    {
        ApiDeTeste &t = m_amb->cliente;
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana"_s;
        // Granted as gate, menu, embarque but expected below as embarque, gate: the order does not
        // come from the permissions, and tela-menu gets no card.
        dados.usuario.sistemas = {sistema(12, {u"tela-gate"_s, u"tela-menu"_s, u"tela-embarque"_s})};
        t.sessao.abrir(dados);
        FakeUiPort &ui = m_amb->ui;
        MenuModel model(m_amb->servicos());
        QAbstractItemModelTester tester(&model);
        QCOMPARE(column(model, MenuModel::CodeRole), (QStringList{u"tela-embarque"_s, u"tela-gate"_s}));
        QCOMPARE(column(model, MenuModel::NameRole), (QStringList{u"Embarque"_s, u"Gate In/Out"_s}));
        QCOMPARE(model.saudacao(), u"Olá, Ana"_s);

        // Watched only from here, so the count of 1 belongs to the switch to English alone. The
        // same model must then give the new texts without being rebuilt.
        QSignalSpy names(&model, &QAbstractItemModel::dataChanged);
        m_amb->settings.changeLocale(u"en"_s);
        QCOMPARE(names.count(), 1);
        QCOMPARE(column(model, MenuModel::NameRole), (QStringList{u"Shipment"_s, u"Gate In/Out"_s}));
        QCOMPARE(model.titulo(), u"MENU"_s);
        m_amb->settings.changeLocale(u"es"_s);
        QCOMPARE(model.titulo(), u"MENÚ"_s);
        QCOMPARE(model.sairTexto(), u"Cerrar Sesión"_s);
        QCOMPARE(model.logoutTexto(), u"CERRAR SESIÓN"_s);
        QCOMPARE(model.saudacao(), u"Hola, Ana"_s);

        // The argument is a row of the cards shown, not a position among the permissions: row 1 is
        // tela-gate here, while position 1 of the granted list is tela-menu.
        model.abrir(1);
        QCOMPARE(ui.navegacao, QStringList{u"empilhar qrc:/Dromik/Gate/Gate.qml"_s});
    }

    // Cards of one name tell themselves apart to a screen reader by the way of working their route names; a
    // name of its own needs nothing more.
    void cardsOfOneNameAreDescribedApart()
    {
        ApiDeTeste &t = m_amb->cliente;
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12,
                                          {u"tela-movimentacao-lote"_s, u"tela-gate"_s, u"tela-movimentacao"_s,
                                           u"tela-movimentacao-vao"_s, u"tela-embarque"_s})};
        t.sessao.abrir(dados);
        MenuModel model(m_amb->servicos());
        QAbstractItemModelTester tester(&model);
        // Rows 1, 2 and 4 share one name. Row 1 is the plain route and keeps an empty description,
        // as the uniquely named rows 0 and 3 do; rows 2 and 4 say "Por vão" and "Por lote".
        QCOMPARE(
            column(model, MenuModel::NameRole),
            (QStringList{u"Embarque"_s, u"Movimentação"_s, u"Movimentação"_s, u"Gate In/Out"_s, u"Movimentação"_s}));
        QCOMPARE(column(model, MenuModel::DescriptionRole),
                 (QStringList{QString(), QString(), u"Por vão"_s, QString(), u"Por lote"_s}));
        m_amb->settings.changeLocale(u"en"_s);
        QCOMPARE(column(model, MenuModel::DescriptionRole),
                 (QStringList{QString(), QString(), u"By bay"_s, QString(), u"By lot"_s}));
    }

    void onlyTheMenuRouteGivesNoCards()
    {
        ApiDeTeste &t = m_amb->cliente;
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, {u"tela-menu"_s})};
        t.sessao.abrir(dados);
        MenuModel model(m_amb->servicos());
        QCOMPARE(model.rowCount(), 0);
    }

    void logoutLeavesOnlyTheLoginScreen()
    {
        ApiDeTeste &t = m_amb->cliente;
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, {u"tela-gate"_s})};
        t.sessao.abrir(dados);
        FakeUiPort &ui = m_amb->ui;
        MenuModel model(m_amb->servicos());
        // Waits for the logout to finish, since the navigation, the emptied session and the
        // model's rows are compared right after it.
        aguardar(model.logout());
        QCOMPARE(ui.navegacao, QStringList{u"reiniciar "_s + MenuModel::paginaLogin});
        QCOMPARE(t.sessao.dados(), sessaoVazia());
        // The same model loses its card once the session is emptied.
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
        FakeUiPort &ui = m_amb->ui;
        // Queued before the request, so that the reply is there when the dialog asks for it.
        ui.respostas.push_back(answer);
        MenuModel model(m_amb->servicos());
        QSignalSpy confirmed(&model, &MenuModel::saidaConfirmada);
        model.pedirSaida();
        // The dialog and the signal are awaited, as neither has to arrive before pedirSaida
        // returns.
        QTRY_COMPARE(ui.dialogos.size(), 1);
        QCOMPARE(ui.dialogos[0].titulo, u"Tem certeza?"_s);
        QCOMPARE(ui.dialogos[0].texto, u"Você deseja sair do app?"_s);
        QTRY_COMPARE(confirmed.count(), answer ? 1 : 0);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestMenuModel)
#include "tst_menu_model.moc"
