// The user's session object: what it holds from start to logout, and that each change, and only a change,
// is notified; what screens keep between visits lasts as long as the session.
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estados_de_tela.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

enum class Passo { NovoRegistro, MesmoRegistro, NovoToken, MesmoToken, Recusa, Logout, CodigoDeErro, MesmoCodigo };

LoginCompletoV3 sessaoDe(const QString &nome)
{
    LoginCompletoV3 dados = sessaoVazia();
    dados.usuario.nome = nome;
    return dados;
}

TokenV3 tokenDe(const QString &texto)
{
    return TokenV3{.usertoken = UsertokenV3{.token = texto, .expiration = {}}};
}

// What each step does to a session logged in as Ana with token "t1" and error code "x".
void aplicar(SessaoUsuario &sessao, Passo passo)
{
    switch (passo) {
    case Passo::NovoRegistro:
        sessao.abrir(sessaoDe(u"Bia"_s));
        break;
    case Passo::MesmoRegistro:
        sessao.abrir(sessaoDe(u"Ana"_s));
        break;
    case Passo::NovoToken:
        sessao.receberToken(tokenDe(u"t2"_s));
        break;
    case Passo::MesmoToken:
        sessao.receberToken(tokenDe(u"t1"_s));
        break;
    case Passo::Recusa:
        sessao.recusar();
        break;
    case Passo::Logout:
        sessao.fechar();
        break;
    case Passo::CodigoDeErro:
        sessao.setLoginErrorCode(u"blocked-user"_s);
        break;
    case Passo::MesmoCodigo:
        sessao.setLoginErrorCode(u"x"_s);
        break;
    }
}

// A hub's state as a screen would keep it.
struct EstadoDoHub {
    qint64 idViagem = 0;
    QStringList lidas;
};

} // namespace

Q_DECLARE_METATYPE(Passo)

class TestSessaoUsuario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAsNobodysWithoutAToken()
    {
        const SessaoUsuario sessao;
        QCOMPARE(sessao.dados(), sessaoVazia());
        QVERIFY(!sessao.token().has_value());
        QCOMPARE(sessao.loginErrorCode(), QString());
    }

    void notifiesEachChange_data()
    {
        QTest::addColumn<Passo>("passo");
        QTest::addColumn<QString>("nome"); // the user's name afterwards
        QTest::addColumn<QString>("token"); // the token afterwards
        QTest::addColumn<QString>("codigo"); // the error code afterwards
        QTest::addColumn<QList<int>>("avisos"); // dadosChanged, tokenChanged, loginErrorCodeChanged

        QTest::newRow("another user's record")
            << Passo::NovoRegistro << u"Bia"_s << u"t1"_s << u"x"_s << QList<int>{1, 0, 0};
        QTest::newRow("the same record again")
            << Passo::MesmoRegistro << u"Ana"_s << u"t1"_s << u"x"_s << QList<int>{0, 0, 0};
        QTest::newRow("a new token") << Passo::NovoToken << u"Ana"_s << u"t2"_s << u"x"_s << QList<int>{0, 1, 0};
        QTest::newRow("the same token again")
            << Passo::MesmoToken << u"Ana"_s << u"t1"_s << u"x"_s << QList<int>{0, 0, 0};
        QTest::newRow("refused login: nobody, empty token")
            << Passo::Recusa << QString() << QString() << u"x"_s << QList<int>{1, 1, 0};
        QTest::newRow("logout: nobody, the token stays")
            << Passo::Logout << QString() << u"t1"_s << u"x"_s << QList<int>{1, 0, 0};
        QTest::newRow("a new error code")
            << Passo::CodigoDeErro << u"Ana"_s << u"t1"_s << u"blocked-user"_s << QList<int>{0, 0, 1};
        QTest::newRow("the same error code again")
            << Passo::MesmoCodigo << u"Ana"_s << u"t1"_s << u"x"_s << QList<int>{0, 0, 0};
    }

    void notifiesEachChange()
    {
        QFETCH(Passo, passo);
        QFETCH(QString, nome);
        QFETCH(QString, token);
        QFETCH(QString, codigo);
        QFETCH(QList<int>, avisos);

        // Logged in as Ana with token "t1" after a refused check that left code "x".
        SessaoUsuario sessao;
        sessao.setLoginErrorCode(u"x"_s);
        sessao.receberToken(tokenDe(u"t1"_s));
        sessao.abrir(sessaoDe(u"Ana"_s));

        QSignalSpy dados(&sessao, &SessaoUsuario::dadosChanged);
        QSignalSpy tokenMudou(&sessao, &SessaoUsuario::tokenChanged);
        QSignalSpy codigoMudou(&sessao, &SessaoUsuario::loginErrorCodeChanged);
        aplicar(sessao, passo);

        QCOMPARE(sessao.dados(), nome.isEmpty() ? sessaoVazia() : sessaoDe(nome));
        QVERIFY(sessao.token().has_value()); // once a login was attempted, never unset again
        QCOMPARE(sessao.token()->usertoken.token, token);
        QCOMPARE(sessao.loginErrorCode(), codigo);
        QCOMPARE((QList<int>{int(dados.count()), int(tokenMudou.count()), int(codigoMudou.count())}), avisos);
    }

    void screenStateLastsAsLongAsTheSession_data()
    {
        QTest::addColumn<Passo>("passo");
        QTest::addColumn<bool>("limpo");
        QTest::newRow("another clerk logs in") << Passo::NovoRegistro << true;
        QTest::newRow("a refused login") << Passo::Recusa << true;
        QTest::newRow("the logout") << Passo::Logout << true;
        QTest::newRow("the same record again") << Passo::MesmoRegistro << false;
        QTest::newRow("a new token of the same session") << Passo::NovoToken << false;
    }

    void screenStateLastsAsLongAsTheSession()
    {
        QFETCH(Passo, passo);
        QFETCH(bool, limpo);
        SessaoUsuario sessao;
        sessao.receberToken(tokenDe(u"t1"_s));
        sessao.abrir(sessaoDe(u"Ana"_s));
        EstadosDeTela estados(&sessao);
        QCOMPARE(estados.de<EstadoDoHub>().idViagem, qint64(0)); // made empty on first use
        estados.de<EstadoDoHub>().idViagem = 95;
        estados.de<EstadoDoHub>().lidas << u"ABCU1234567"_s;
        estados.de<QString>() = u"outra tela"_s; // one value per type, side by side

        aplicar(sessao, passo);
        QCOMPARE(estados.de<EstadoDoHub>().idViagem, limpo ? qint64(0) : qint64(95));
        QCOMPARE(estados.de<EstadoDoHub>().lidas, limpo ? QStringList{} : QStringList{u"ABCU1234567"_s});
        QCOMPARE(estados.de<QString>(), limpo ? QString() : u"outra tela"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestSessaoUsuario)
#include "tst_sessao_usuario.moc"
