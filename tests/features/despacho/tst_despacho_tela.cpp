// The dispatch screen's flows over the dispatch model and a data source the tests answer: Enter on an empty
// unit field, the question on a unit of another lot, the registered page left by its back arrow or by "Novo
// despacho", a failed dispatch, and the texts of the sequence block and of the truck suggestions.
#include "despacho_de_teste.h"
#include "despacho_tela.h"
#include "fonte_despacho_falsa.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "vista_despacho.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The UI port whose custom dialogs stay open until the test answers them.
class UiQueSegura : public FakeUiPort
{
public:
    QCoro::Task<QVariant> abrirDialogo(QUrl dialogo, QVariantMap propriedades) override
    {
        eventos << u"dialogo "_s + dialogo.toString();
        propriedadesDialogo << propriedades;
        ++abertos;
        co_await qCoro(static_cast<FakeUiPort *>(this), &FakeUiPort::respondido);
        --abertos;
        co_return resposta;
    }
    void soltar(const QVariant &valor)
    {
        resposta = valor;
        responder(true);
    }

    QVariant resposta;
    int abertos = 0;
};

} // namespace

class TestDespachoTela : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_ambiente;
    std::unique_ptr<UiQueSegura> m_ui;
    std::shared_ptr<FonteDespachoFalsa> m_fonte;
    std::unique_ptr<DespachoTela> m_tela;

    // Operation 12, hold 2, tier 1, item 907 chosen and its line loaded, in sub-bay 31 holding its lot.
    void ateALinha()
    {
        DespachoModel *model = m_tela->model();
        auto nave = model->escolherNave(embarqueDeTeste(12));
        m_fonte->responder("carregarPoroes", QList<qint64>{2});
        aguardar(std::move(nave));
        auto bodega = model->escolherBodega(2);
        m_fonte->responder("carregarTiers", QList<qint64>{1});
        aguardar(std::move(bodega));
        auto camada = model->escolherCamada(1);
        m_fonte->responder("carregarItens", QList<ItemEmbarque>{itemDeTeste(907, 1), itemDeTeste(908, 2)});
        aguardar(std::move(camada));
        respondeLinha(model->escolherSecuencia(itemDeTeste(907, 1)));
        QVERIFY(model->linha());
    }

    void respondeLinha(QCoro::Task<> &&escolha)
    {
        m_fonte->responder("carregarLinhaSequencia", linha907());
        m_fonte->responder("carregarSubBlocos", QList<Bloco>{});
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{loteDeTeste(u"L-7"_s, 9)});
        aguardar(std::move(escolha));
    }

    // Reads a unit whose validation answers with a unit of `lote`; the flow is left where it waits.
    QCoro::Task<> lerDoLote(const QString &codigo, const QString &nomeLote)
    {
        auto leitura = m_tela->leitura()->doLerUnit(codigo);
        m_fonte->responder("validarUnit", unitDoLote(nomeLote));
        return leitura;
    }

    // A registered dispatch by sub-bay of truck ABC; the registered page is then open.
    void despachar()
    {
        m_tela->setNumeroCaminhao(u"abc"_s);
        QVERIFY(m_tela->podeConfirmar());
        QSignalSpy registro(m_tela.get(), &DespachoTela::abrirRegistro);
        m_tela->confirmar();
        DespachoRegistrado r;
        r.iddespacho = 77;
        m_fonte->responder("despacharVano", r);
        QTRY_COMPARE(registro.size(), 1);
        QCOMPARE(registro.at(0).at(1).toString(), u"MV Teste"_s);
        QCOMPARE(registro.at(0).at(2).toInt(), 12);
    }

private Q_SLOTS:
    void init()
    {
        m_ambiente = std::make_unique<AmbienteDeModelo>();
        m_ui = std::make_unique<UiQueSegura>();
        m_fonte = std::make_shared<FonteDespachoFalsa>();
        Servicos servicos = m_ambiente->servicos();
        servicos.ui = m_ui.get();
        m_tela = std::make_unique<DespachoTela>(servicos, m_fonte);
        ateALinha();
    }
    void cleanup()
    {
        m_tela.reset();
        m_fonte.reset();
        m_ui.reset();
        m_ambiente.reset();
    }

    // Enter on the empty field sends nothing and gives the focus back to the field.
    void enterNoCampoVazio()
    {
        m_tela->escolherLerUnits();
        aguardar(m_tela->leitura()->doLerUnit(u"  "_s));
        QVERIFY(m_fonte->chamadas(u"validarUnit"_s).isEmpty());
        QCOMPARE(m_ui->focos, QStringList{DespachoLerUnitsTela::campoUnit});
        QVERIFY(m_tela->leitura()->unitsLidas().isEmpty());
        QVERIFY(m_tela->leitura()->textoFalhaLeitura().isEmpty());
    }

    void unitDeOutroLote_data()
    {
        QTest::addColumn<QVariant>("resposta");
        QTest::addColumn<bool>("mantida");
        QTest::newRow("Descartar") << QVariant(false) << false;
        QTest::newRow("Ler mesmo assim") << QVariant(true) << true;
        QTest::newRow("closed without an answer") << QVariant() << false;
        QTest::newRow("an answer that is no flag") << QVariant(u"true"_s) << false;
    }

    // The dialog opens at once with the unit and its lot; CONFIRMAR stays off until it is answered.
    void unitDeOutroLote()
    {
        QFETCH(QVariant, resposta);
        QFETCH(bool, mantida);
        m_tela->escolherLerUnits();
        m_tela->setNumeroCaminhao(u"ABC"_s);
        aguardar(lerDoLote(u"SBX1"_s, u"L-7"_s));
        QVERIFY(m_tela->podeConfirmar());

        auto leitura = lerDoLote(u" SBX2 "_s, u"L-9"_s);
        QTRY_COMPARE(m_ui->abertos, 1);
        QCOMPARE(m_ui->propriedadesDialogo.last(), (QVariantMap{{u"codigo"_s, u"SBX2"_s}, {u"lote"_s, u"L-9"_s}}));
        QVERIFY(!m_tela->podeConfirmar());
        QVERIFY(m_ui->focos.size() == 1); // the focus comes back once the clerk answered

        m_ui->soltar(resposta);
        aguardar(std::move(leitura));
        QCOMPARE(m_ui->focos.size(), 2);
        const QList<UnitLidaVista> lidas = m_tela->leitura()->unitsLidas();
        QCOMPARE(lidas.size(), mantida ? 2 : 1);
        if (mantida) {
            QCOMPARE(lidas.at(1).codigo, u"SBX2"_s);
            QCOMPARE(lidas.at(1).local, u"L-9 ·\u00a0B3 ›\u00a031"_s);
            QCOMPARE(lidas.at(1).fora, u"fora"_s);
        }
        QCOMPARE(lidas.at(0).fora, QString());
        QVERIFY(m_tela->podeConfirmar());
    }

    // A read unit again: the orange toast; a refusal: its text under the field, cleared by the next read.
    void repetidaERecusada()
    {
        m_tela->escolherLerUnits();
        aguardar(lerDoLote(u"SBX1"_s, u"L-7"_s));
        aguardar(m_tela->leitura()->doLerUnit(u"SBX1"_s));
        QCOMPARE(m_ui->toastsPorCor(), QStringList{u"laranja 3000: Unit Repetida"_s});
        auto recusa = m_tela->leitura()->doLerUnit(u"SBX3"_s);
        m_fonte->falhar("validarUnit", FalhaApiDespacho());
        aguardar(std::move(recusa));
        QCOMPARE(m_tela->leitura()->textoFalhaLeitura(), u"Não foi possível concluir. Tente de novo."_s);
        aguardar(lerDoLote(u"SBX4"_s, u"L-7"_s));
        QVERIFY(m_tela->leitura()->textoFalhaLeitura().isEmpty());
    }

    // The back arrow: the line loaded again, its units gone, the truck and the mode kept.
    void voltarDoRegistroRecarregaALinha()
    {
        m_tela->escolherLerUnits();
        aguardar(lerDoLote(u"SBX1"_s, u"L-7"_s));
        m_tela->setNumeroCaminhao(u"abc"_s);
        QSignalSpy registro(m_tela.get(), &DespachoTela::abrirRegistro);
        m_tela->confirmar();
        m_fonte->responder("despacharUnits", DespachoRegistrado{});
        QTRY_COMPARE(registro.size(), 1);
        QCOMPARE(m_fonte->chamadas(u"carregarLinhaSequencia"_s).size(), 1);

        m_tela->telaNoTopo();
        QTRY_COMPARE(m_fonte->pendentes(u"carregarLinhaSequencia"_s).size(), 1);
        QVERIFY(m_tela->leitura()->unitsLidas().isEmpty());
        respondeLinhaPendente();
        QCOMPARE(m_tela->numeroCaminhao(), u"ABC"_s);
        QVERIFY(!m_tela->porVano());
        QVERIFY(m_ui->toasts.isEmpty());
    }

    void novoDespacho_data()
    {
        QTest::addColumn<int>("desfecho"); // 0 items answered, 1 failure without text, 2 dropped
        QTest::addColumn<QList<ItemEmbarque>>("itens");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<qint64>("linhaPedida"); // the item whose line is loaded next; 0 for none
        QTest::newRow("a pending item") << 0 << QList<ItemEmbarque>{itemDeTeste(907, 1, u"S"_s), itemDeTeste(908, 2)}
                                        << QStringList{} << qint64(908);
        QTest::newRow("every item loaded")
            << 0 << QList<ItemEmbarque>{itemDeTeste(907, 1, u"S"_s), itemDeTeste(908, 2, u"S"_s)}
            << QStringList{u"laranja 3000: Não restam sequências pendentes neste tier"_s} << qint64(907);
        QTest::newRow("the search failed")
            << 1 << QList<ItemEmbarque>{} << QStringList{u"vermelho 3000: Não foi possível concluir. Tente de novo."_s}
            << qint64(907);
        // The clerk chose another sequence meanwhile: nothing more happens.
        QTest::newRow("an answer for a choice left")
            << 2 << QList<ItemEmbarque>{itemDeTeste(908, 2)} << QStringList{} << qint64(0);
    }

    // "Novo despacho": the truck emptied, by sub-bay again, then the next pending item or a toast and the
    // current line once more.
    void novoDespacho()
    {
        QFETCH(int, desfecho);
        QFETCH(QList<ItemEmbarque>, itens);
        QFETCH(QStringList, toasts);
        QFETCH(qint64, linhaPedida);
        m_tela->escolherLerUnits();
        m_tela->escolherPorVano();
        despachar();
        m_tela->escolherLerUnits();
        m_tela->responderRegistro(true);
        m_tela->telaNoTopo(); // the page's closing comes after its answer: not a second answer
        QTRY_COMPARE(m_fonte->pendentes(u"carregarItens"_s).size(), 1);
        QCOMPARE(m_tela->numeroCaminhao(), QString());
        QVERIFY(m_tela->porVano());
        const qsizetype linhas = m_fonte->chamadas(u"carregarLinhaSequencia"_s).size();
        if (desfecho == 1) {
            m_fonte->falhar("carregarItens", FalhaApiDespacho());
        } else if (desfecho == 2) {
            auto outra = m_tela->model()->escolherSecuencia(itemDeTeste(906, 0));
            m_fonte->responder("carregarItens", itens);
            respondeLinha(std::move(outra));
        } else {
            m_fonte->responder("carregarItens", itens);
        }
        if (linhaPedida) {
            QTRY_COMPARE(m_fonte->chamadas(u"carregarLinhaSequencia"_s).size(), linhas + 1);
            QCOMPARE(m_fonte->chamadas(u"carregarLinhaSequencia"_s).last()->argumentos,
                     QVariantList{QVariant(linhaPedida)});
            respondeLinhaPendente();
        }
        QTRY_COMPARE(m_tela->model()->carregamentos(), 0); // the flow has ended: none of its loads still runs
        QCOMPARE(m_ui->toastsPorCor(), toasts);
        if (desfecho == 2) {
            QCOMPARE(m_fonte->chamadas(u"carregarLinhaSequencia"_s).size(), linhas + 1);
            QCOMPARE(m_tela->model()->secuencia()->id, qint64(906));
        }
    }

    // A failed dispatch without the server's text: the default text above the button; the next press clears it.
    void falhaDaConfirmacao()
    {
        m_tela->setNumeroCaminhao(u"abc"_s);
        m_tela->confirmar();
        m_fonte->falhar("despacharVano", FalhaApiDespacho());
        QTRY_COMPARE(m_tela->textoFalhaConfirmacao(), u"Não foi possível concluir. Tente de novo."_s);
        QCOMPARE(m_tela->numeroCaminhao(), u"ABC"_s);
        m_tela->confirmar();
        QVERIFY(m_tela->textoFalhaConfirmacao().isEmpty());
        m_fonte->falhar("despacharVano", FalhaApiDespacho(u"Caminhão já em trânsito"_s));
        QTRY_COMPARE(m_tela->textoFalhaConfirmacao(), u"Caminhão já em trânsito"_s);
    }

    // The notice's lot: the clerk's pick until accepted; another sub-bay forgets both.
    void loteForaDaSequencia()
    {
        auto sub = m_tela->model()->vano()->trocarSubBloco(32);
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{loteDeTeste(u"L-8"_s, 3), loteDeTeste(u"L-9"_s, 5)});
        aguardar(std::move(sub));
        QVERIFY(m_tela->vano()->foraDaSequencia());
        QCOMPARE(m_tela->vano()->lotesVano().at(1).detalhe, u"Units livres no SubVão: 5"_s);
        m_tela->vano()->escolherLote(u"L-9"_s);
        QCOMPARE(m_tela->vano()->loteMostrado(), u"L-9"_s);
        m_tela->setNumeroCaminhao(u"x1"_s);
        QVERIFY(!m_tela->podeConfirmar());
        m_tela->vano()->despacharMesmoAssim(u"L-9"_s);
        QVERIFY(m_tela->podeConfirmar());
        m_tela->vano()->voltarASequencia();
        QVERIFY(!m_tela->vano()->loteEscolhido());
        QVERIFY(m_tela->vano()->loteMostrado().isEmpty());
    }

    // Three following lines show two; a refused line shows its refusal alone.
    void blocoDaSequencia()
    {
        LinhaSequenciaDespacho l = linha907();
        l.bloco = u"Vão 40"_s;
        l.subbloco = u"40-A"_s;
        l.programado = 12;
        for (int i = 1; i <= 3; ++i) {
            LinhaSeguinteDespacho s;
            s.lote = u"L-%1"_s.arg(i);
            s.bloco = u"V"_s;
            s.subbloco = u"S"_s;
            s.pendente = i;
            s.remessa = u"R-%1"_s.arg(i);
            l.seguintes << s;
        }
        const LinhaDespachoVista vista = vistaDaLinha(l, std::nullopt, 9, true);
        QVERIFY(vista.temLinha);
        QCOMPARE(vista.seguintes.size(), 2);
        QCOMPARE(vista.seguintes.at(1).titulo, u"L-2 ·\u00a0V ›\u00a0S"_s);
        QCOMPARE(vista.seguintes.at(1).detalhe, u"Pendente: 2 ·\u00a0Remessa: R-2"_s);
        QCOMPARE(vista.campos.size(), 7);
        QCOMPARE(vista.campos.at(1).valor, u"Vão 40 ›\u00a040-A"_s);
        QCOMPARE(vista.campos.at(6).valor, u"4"_s);
        QCOMPARE(vistaDaLinha(l, std::nullopt, std::nullopt, false).campos.size(), 5);

        const LinhaDespachoVista recusada = vistaDaLinha(l, FalhaApiDespacho(u"Sem saldo"_s), 9, true);
        QCOMPARE(recusada.recusa, u"Sem saldo"_s);
        QVERIFY(!recusada.temLinha);
        QVERIFY(recusada.campos.isEmpty());
    }

    void sugestoesDeCaminhao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("sugestoes");
        const QStringList todos{u"ABC1234"_s, u"xyz9876"_s};
        QTest::newRow("empty: all") << u""_s << todos;
        QTest::newRow("contains, any case") << u" c12"_s << QStringList{u"ABC1234"_s};
        QTest::newRow("lower-case suggestion") << u"YZ"_s << QStringList{u"xyz9876"_s};
        QTest::newRow("none") << u"Q"_s << QStringList{};
    }

    void sugestoesDeCaminhao()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, sugestoes);
        QCOMPARE(dromik::sugestoesDeCaminhao({u"ABC1234"_s, u"xyz9876"_s}, texto), sugestoes);
    }

private:
    void respondeLinhaPendente()
    {
        m_fonte->responder("carregarLinhaSequencia", linha907());
        QTRY_COMPARE(m_fonte->pendentes(u"carregarLotesVano"_s).size(), 1);
        m_fonte->responder("carregarSubBlocos", QList<Bloco>{});
        m_fonte->responder("carregarLotesVano", QList<LoteVano>{loteDeTeste(u"L-7"_s, 9)});
        QTRY_COMPARE(m_tela->model()->carregamentos(), 0);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestDespachoTela)
#include "tst_despacho_tela.moc"
