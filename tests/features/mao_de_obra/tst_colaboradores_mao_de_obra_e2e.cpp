// The workers in use through the program's own view against the sandbox: a clerk opens "Colaboradores" on the
// labour page, takes a worker's edit action, corrects the end with the pickers and confirms with "Sim"; the
// sandbox takes the new end, the page closes and the tile shows it. Then the history of a few days, and the
// removal of a worker down to an empty list.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QDate>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Opens the date picker of the field, turns it to `dia` and takes it.
bool escolherDia(QQuickWindow *window, const QString &nomeDoCampo, QDate dia)
{
    if (!abrirDialogoDoCampo(window, nomeDoCampo, u"okData"_s))
        return false;
    campo(window, u"ano"_s)->setProperty("value", dia.year());
    campo(window, u"mes"_s)->setProperty("value", dia.month());
    campo(window, u"dia"_s)->setProperty("value", dia.day());
    clicar(window, campo(window, u"okData"_s));
    return QTest::qWaitFor([&] { return semPopups(window); }, kEsperaMs);
}

} // namespace

class TestColaboradoresMaoDeObraEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aWorkersEndIsCorrected_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("nome"); // a tile's first line
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("dataFim"); // as the edit page opens
        QTest::addColumn<QDate>("novaDataFim"); // invalid: kept
        QTest::addColumn<int>("novaHora");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("historico"); // a tile's first line in the history

        QTest::newRow("operador") << u"operador"_s << u"mao-de-obra-colaboradores-claro"_s << u"Nome: ANA COSTA"_s
                                  << u"300145"_s << QString() << QDate(2026, 3, 5) << 14 << u"Sim"_s
                                  << u"/SolicitacaoMaoDeObra/102"_s
                                  << uR"({"startAt":"2026-03-05T06:00","endAt":"2026-03-05T14:00"})"_s
                                  << u"300145 atualizado com sucesso!"_s << u"Nome: JOÃO PEREIRA"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"mao-de-obra-colaboradores-escuro"_s
                                    << u"Nombre: ANA COSTA"_s << u"300120"_s << u"2026-03-05"_s << QDate() << 17
                                    << u"Sí"_s << u"/SolicitacaoMaoDeObra/101"_s
                                    << uR"({"startAt":"2026-03-05T07:30","endAt":"2026-03-05T17:00"})"_s
                                    << u"¡300120 actualizado con éxito!"_s << u"Nombre: JOÃO PEREIRA"_s;
    }

    void aWorkersEndIsCorrected()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, fotos);
        QFETCH(QString, nome);
        QFETCH(QString, re);
        QFETCH(QString, dataFim);
        QFETCH(QDate, novaDataFim);
        QFETCH(int, novaHora);
        QFETCH(QString, sim);
        QFETCH(QString, caminho);
        QFETCH(QString, corpo);
        QFETCH(QString, sucesso);
        QFETCH(QString, historico);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {800, 900}));
        clicar(window, campo(window, u"cartao-colaboradores"_s));
        QVERIFY(mostra(window, nome));
        QVERIFY(semCarregando(window));
        fotografar(window, fotos);

        clicar(window, campo(window, u"editar-"_s + re));
        QVERIFY(esperarPagina(window, u"MaoDeObraEditar"_s));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"reEditado"_s), re, kEsperaMs);
        QCOMPARE(texto(window, u"dataFimEditada"_s), dataFim);
        fotografar(window, fotos + u"-editar"_s);

        if (novaDataFim.isValid())
            QVERIFY(escolherDia(window, u"dataFimEditada"_s, novaDataFim));
        QVERIFY(abrirDialogoDoCampo(window, u"horaFimEditada"_s, u"okHora"_s));
        campo(window, u"horas"_s)->setProperty("currentIndex", novaHora);
        campo(window, u"minutos"_s)->setProperty("currentIndex", 0);
        fotografar(window, fotos + u"-hora-fim"_s);
        clicar(window, campo(window, u"okHora"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(tocarTexto(window, sim));
        QVERIFY(mostra(window, sucesso));
        const auto corpos = corposEnviados(m_sandbox->server, "PUT", caminho.toStdString());
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(corpos.at(0).dump()), corpo);
        QVERIFY(esperarPagina(window, u"MaoDeObra"_s));
        const QDate dia = novaDataFim.isValid() ? novaDataFim : QDate(2026, 3, 5);
        QVERIFY(mostra(window, dia.toString(u"dd/MM/yyyy"_s) + u" %1:00"_s.arg(novaHora)));
        fotografar(window, fotos + u"-corrigido"_s);

        // The history of the first days of March holds the earlier requests.
        clicar(window, campo(window, u"voltarAosCartoes"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"cartao-historico"_s), kEsperaMs);
        clicar(window, campo(window, u"cartao-historico"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"dataInicioHistorico"_s), kEsperaMs);
        QVERIFY(!campo(window, u"buscarHistorico"_s)->isEnabled());
        QVERIFY(escolherDia(window, u"dataInicioHistorico"_s, QDate(2026, 3, 2)));
        QVERIFY(escolherDia(window, u"dataFimHistorico"_s, QDate(2026, 3, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"buscarHistorico"_s)->isEnabled(), kEsperaMs);
        clicar(window, campo(window, u"buscarHistorico"_s));
        QVERIFY(mostra(window, historico));
        QVERIFY(semCarregando(window));
        fotografar(window, fotos + u"-historico"_s);
    }

    // A worker removed from its edit page leaves the list; with nobody left in use the list says so.
    void theLastWorkersRemoved()
    {
        {
            JanelaDoPrograma programa;
            QVERIFY(programa.exposta());
            QQuickWindow *window = programa.window;
            QVERIFY(abrirRota(window, u"operador"_s, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {800, 900}));
            clicar(window, campo(window, u"cartao-colaboradores"_s));
            QVERIFY(mostra(window, u"RE: 300160"_s));
            clicar(window, campo(window, u"editar-300160"_s));
            QVERIFY(esperarPagina(window, u"MaoDeObraEditar"_s));
            m_sandbox->server.clearRequests();
            clicar(window, campo(window, u"deletar"_s));
            QVERIFY(tocarTexto(window, u"Sim"_s));
            QVERIFY(mostra(window, u"300160 deletado com sucesso!"_s));
            QCOMPARE(escritas(m_sandbox->server, "DELETE", "/SolicitacaoMaoDeObra/103").size(), size_t(1));
            QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"MaoDeObraEditar"_s), kEsperaMs);
            QVERIFY(esperarPagina(window, u"MaoDeObra"_s));
            QVERIFY(!acharPorTexto(window->contentItem(), u"RE: 300160"_s));

            // The others leave by the back end itself; the list shown anew has nobody.
            for (const char *id : {"101", "102"}) {
                const fake::ScriptedReply removido = m_sandbox->sandbox->answer(
                    {"DELETE", std::string("/relatorios/api/SolicitacaoMaoDeObra/") + id, {}, {}});
                QCOMPARE(removido.body, "OK");
            }
            clicar(window, campo(window, u"voltarAosCartoes"_s));
            QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"cartao-colaboradores"_s), kEsperaMs);
            clicar(window, campo(window, u"cartao-colaboradores"_s));
            QVERIFY(mostra(window, u"Não há mão de obra em uso no momento..."_s));
            fotografar(window, u"mao-de-obra-colaboradores-claro-vazio"_s);
        }
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"supervisor"_s, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {800, 900}));
        clicar(window, campo(window, u"cartao-colaboradores"_s));
        QVERIFY(mostra(window, u"No hay mano de obra en uso en este momento..."_s));
        fotografar(window, u"mao-de-obra-colaboradores-escuro-vazio"_s);
    }

    // The card loads the list before it shows it, and the list shown asks no second time: a failed list is
    // asked once and says so with its retry, never "nobody in use". (Last: the sandbox keeps the failure.)
    void aFailedListIsAskedOnce()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {480, 800}));
        m_sandbox->server.setReply("GET", "/relatorios/api/SolicitacaoMaoDeObra", fake::textReply("", 500));
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"cartao-colaboradores"_s));
        QVERIFY(mostra(window, u"Falha ao carregar os dados."_s));
        QVERIFY(semCarregando(window));
        fotografar(window, u"mao-de-obra-colaboradores-falha-480x800"_s);
        QVERIFY(!acharPorTexto(window->contentItem(), u"Não há mão de obra em uso no momento..."_s));
        QCOMPARE(escritas(m_sandbox->server, "GET", "/api/SolicitacaoMaoDeObra").size(), size_t(1));
    }
};

DROMIK_TEST_MAIN(TestColaboradoresMaoDeObraEndToEnd)
#include "tst_colaboradores_mao_de_obra_e2e.moc"
