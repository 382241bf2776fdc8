// The sub-bay rules of a loading by bay that need no screen: a pair's situation, what the second pair
// blocks, adding and removing pairs, the outcome read from the server's reply, their texts and dialogs.
#include "desfecho_embarque_sub_bloco.h"
#include "dialogos_sub_vao.h"
#include "pares_sub_vao.h"
#include "support/fake_ui_port.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"
#include "textos_sub_vao.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace dromik;
using namespace dromik::embarque;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH move these types through the data tables as metatypes, so each needs
// a declaration here before the first column that uses it. A further optional or struct column
// would need its own line.
Q_DECLARE_METATYPE(std::optional<SituacaoSubVao>)
Q_DECLARE_METATYPE(std::optional<PendenciaSubVaos>)
Q_DECLARE_METATYPE(ErroEmbarque)

namespace {

// The marker is -1 and not 0 because 0 is itself a tested cargo: the situacao row "entry with
// cargo 0" needs an entry that exists and holds cargo 0, which must stay distinct from no entry.
constexpr qint64 semOcupacao = -1;

// A pair on bay `idBloco` with sub-bay `idSubBloco` chosen; `idCargaOcupante` other than semOcupacao puts
// an occupancy on that sub-bay.
void escolher(ParSubVao &par, qint64 idBloco, qint64 idSubBloco, qint64 idCargaOcupante)
{
    par.setIdBloco(idBloco);
    par.setIdSubBloco(idSubBloco);
    // The map is keyed by sub-bay id, and the value repeats that id. With sub-bay 10 and cargo 6
    // the pair receives two entries, 10 held by R-9 and 999 held by R-OUTRA; with semOcupacao it
    // receives only the one for 999.
    QHash<qint64, OcupacaoSubVao> ocupacoes;
    if (idCargaOcupante != semOcupacao)
        ocupacoes.insert(idSubBloco, OcupacaoSubVao{idSubBloco, idCargaOcupante, u"R-9"_s});
    // An occupancy of another sub-bay of the bay must not count for the chosen one.
    ocupacoes.insert(999, OcupacaoSubVao{999, 77, u"R-OUTRA"_s});
    par.setOcupacoes(ocupacoes);
}

// Builds the error as if already read from a reply. The message is the same for every code, so a
// test that expects "Mensagem do servidor" shows the fallback to the server's text, and one that
// expects another sentence shows that the program's own text won.
ErroEmbarque erro(const QString &codigo, const QString &remessa, const QString &subVao)
{
    ErroEmbarque e;
    e.codigo = codigo;
    e.remessa = remessa;
    e.subVao = subVao;
    e.mensagem = u"Mensagem do servidor"_s;
    return e;
}

// Sets the process's language for one test and back to Portuguese after it.
struct Idioma {
    // The locale belongs to the whole process, so a change would leak into later rows. Restoring
    // it in the destructor also covers a failed QCOMPARE, which returns from the test function at
    // once. The value restored is fixed to "pt", not the one found on entry, so nested uses would
    // not give back the outer language.
    explicit Idioma(const QString &codigo) { testing::configuracoesDoProcesso().changeLocale(codigo); }
    ~Idioma() { testing::configuracoesDoProcesso().changeLocale(u"pt"_s); }
    Q_DISABLE_COPY_MOVE(Idioma)
};

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data; dialogoSucesso
// has no table and runs once. The class holds no fields: each test builds its own pairs, error or
// fake port, so rows don't depend on one another. The language is the one shared setting the tests
// change, and Idioma undoes it.
class TestEmbarqueSubVao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void situacao_data()
    {
        // The types streamed into a row must match the columns exactly, and QFETCH must use the
        // same name and type. That is why literals are written qint64(10): a plain 10 is an int
        // and Qt Test aborts on the mismatch.
        QTest::addColumn<qint64>("idSubBloco");
        QTest::addColumn<qint64>("idCargaOcupante");
        QTest::addColumn<qint64>("idCarga");
        QTest::addColumn<std::optional<SituacaoSubVao>>("esperada");
        // A typed empty optional, since std::nullopt has a type of its own and would not match the
        // column.
        const std::optional<SituacaoSubVao> nenhuma;
        QTest::newRow("no sub-bay, though occupied") << qint64(0) << qint64(5) << qint64(5) << nenhuma;
        QTest::newRow("no entry") << qint64(10) << semOcupacao << qint64(5) << std::optional(SituacaoSubVao::livre);
        QTest::newRow("no entry, cargo 0")
            << qint64(10) << semOcupacao << qint64(0) << std::optional(SituacaoSubVao::livre);
        // The occupant's cargo 5 equals the sequence's cargo 5, so the sub-bay already serves this
        // shipment. In the next row 6 against 5 makes it another's.
        QTest::newRow("same cargo") << qint64(10) << qint64(5) << qint64(5)
                                    << std::optional(SituacaoSubVao::mesmaRemessa);
        QTest::newRow("other cargo") << qint64(10) << qint64(6) << qint64(5)
                                     << std::optional(SituacaoSubVao::outraRemessa);
        // Equal ids aren't enough: cargo 0 on both sides still counts as another shipment. A plain
        // comparison of the two ids would answer mesmaRemessa here and fail this row.
        QTest::newRow("entry with cargo 0, sequence cargo 0")
            << qint64(10) << qint64(0) << qint64(0) << std::optional(SituacaoSubVao::outraRemessa);
        QTest::newRow("entry, sequence cargo 0")
            << qint64(10) << qint64(5) << qint64(0) << std::optional(SituacaoSubVao::outraRemessa);
    }

    void situacao()
    {
        QFETCH(qint64, idSubBloco);
        QFETCH(qint64, idCargaOcupante);
        QFETCH(qint64, idCarga);
        QFETCH(std::optional<SituacaoSubVao>, esperada);
        ParSubVao par;
        escolher(par, 1, idSubBloco, idCargaOcupante);
        // With sub-bay 0, escolher has filed the entry under key 0, the very id of "nothing
        // chosen". This second call hands over a map whose occupied sub-bay is 10, the case the
        // row is about.
        if (idSubBloco == 0) // a bay with an occupied sub-bay, none of them chosen
            par.setOcupacoes({{10, OcupacaoSubVao{10, idCargaOcupante, u"R-9"_s}}});
        QCOMPARE(par.situacao(idCarga), esperada);
        // The ternary binds looser than ||, so both conditions choose the empty text. The test for
        // an empty optional is separate because an empty optional is unequal to livre. Any other
        // situation must give R-9; R-OUTRA would mean the entry of sub-bay 999 was read.
        QCOMPARE(par.remessaOcupante(), esperada == SituacaoSubVao::livre || !esperada ? u""_s : u"R-9"_s);
    }

    // The rows fix the order of the checks: by units nothing is pending, then a second pair
    // lacking bay or sub-bay is incomplete, then a repeated sub-bay, and last an occupancy by
    // another shipment.
    void pendencia_data()
    {
        QTest::addColumn<bool>("porVao");
        QTest::addColumn<bool>("doisPares");
        QTest::addColumn<qint64>("idBloco2");
        QTest::addColumn<qint64>("idSubBloco2");
        QTest::addColumn<qint64>("idCargaOcupante2");
        QTest::addColumn<std::optional<PendenciaSubVaos>>("esperada");
        const std::optional<PendenciaSubVaos> nenhuma;
        const auto incompleto = std::optional(PendenciaSubVaos::segundoParIncompleto);
        const auto repetido = std::optional(PendenciaSubVaos::subVaoRepetido);
        const auto outra = std::optional(PendenciaSubVaos::segundoSubVaoOutraRemessa);
        // The first pair: bay 1, sub-bay 10, free; the sequence's cargo is 5.
        QTest::newRow("one pair") << true << false << qint64(0) << qint64(0) << semOcupacao << nenhuma;
        QTest::newRow("by units, second pair empty")
            << false << true << qint64(0) << qint64(0) << semOcupacao << nenhuma;
        QTest::newRow("by units, second of another shipment")
            << false << true << qint64(2) << qint64(20) << qint64(6) << nenhuma;
        // Sub-bay 20 is given but the bay is 0, so a sub-bay alone doesn't complete the pair. The
        // next row is the reverse: bay 1 without a sub-bay.
        QTest::newRow("no bay") << true << true << qint64(0) << qint64(20) << semOcupacao << incompleto;
        QTest::newRow("bay equal to the first, no sub-bay")
            << true << true << qint64(1) << qint64(0) << semOcupacao << incompleto;
        // Two reasons hold at once: sub-bay 10 repeats the first pair's, and its cargo 6 differs
        // from the sequence's 5. The repetition must be the one reported.
        QTest::newRow("same sub-bay, before occupancy")
            << true << true << qint64(1) << qint64(10) << qint64(6) << repetido;
        QTest::newRow("another shipment") << true << true << qint64(2) << qint64(20) << qint64(6) << outra;
        QTest::newRow("free") << true << true << qint64(2) << qint64(20) << semOcupacao << nenhuma;
        QTest::newRow("same cargo") << true << true << qint64(2) << qint64(20) << qint64(5) << nenhuma;
    }

    void pendencia()
    {
        QFETCH(bool, porVao);
        QFETCH(bool, doisPares);
        QFETCH(qint64, idBloco2);
        QFETCH(qint64, idSubBloco2);
        QFETCH(qint64, idCargaOcupante2);
        QFETCH(std::optional<PendenciaSubVaos>, esperada);
        // A new ParesSubVao already has its first pair, so primeiro() can be used without
        // adicionar().
        ParesSubVao pares;
        escolher(*pares.primeiro(), 1, 10, semOcupacao);
        if (doisPares) {
            pares.adicionar();
            escolher(*pares.segundo(), idBloco2, idSubBloco2, idCargaOcupante2);
        }
        QCOMPARE(pares.pendencia(porVao, 5), esperada);
        // By units no second pair is sent even if one exists. By bay the second is returned as it
        // stands, incomplete or occupied too: this method doesn't filter, so pendencia has to be
        // asked separately.
        QCOMPARE(pares.segundoParaEnvio(porVao), porVao ? pares.segundo() : nullptr);
    }

    void adicionarERemover_data()
    {
        QTest::addColumn<bool>("doisPares");
        QTest::addColumn<QString>("acao"); // "adicionar", "remover 0", "remover 1"
        QTest::addColumn<QStringList>("esperados"); // the pairs left, by the bay they were given
        // The added pair reads "0" because no bay has been set on it yet.
        QTest::newRow("add to one") << false << u"adicionar"_s << QStringList{u"1"_s, u"0"_s};
        QTest::newRow("add to two: nothing") << true << u"adicionar"_s << QStringList{u"1"_s, u"2"_s};
        QTest::newRow("remove from one: nothing") << false << u"remover 0"_s << QStringList{u"1"_s};
        QTest::newRow("remove the first: the second moves up") << true << u"remover 0"_s << QStringList{u"2"_s};
        QTest::newRow("remove the second") << true << u"remover 1"_s << QStringList{u"1"_s};
        QTest::newRow("remove out of range: nothing") << true << u"remover 2"_s << QStringList{u"1"_s, u"2"_s};
    }

    void adicionarERemover()
    {
        QFETCH(bool, doisPares);
        QFETCH(QString, acao);
        QFETCH(QStringList, esperados);
        ParesSubVao pares;
        // The tester listens to the model's signals and checks that rows announced as inserted or
        // removed match what the model then holds, turning a mismatch into a test failure. It must
        // exist before the first change and, being declared after the model, is destroyed before
        // it.
        QAbstractItemModelTester tester(&pares, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The bay ids serve as labels here: 1 marks the first pair and 2 the second, so the list
        // left at the end tells which pair survived.
        pares.primeiro()->setIdBloco(1);
        if (doisPares) {
            pares.adicionar();
            pares.segundo()->setIdBloco(2);
        }
        // Taken before the action, since after "remover 0" the same object is expected from
        // primeiro().
        const ParSubVao *segundoAntes = pares.segundo();
        // For a removal, section(' ', 1) takes what follows the space: "remover 2" gives 2, a row
        // beyond the two pairs, which must change nothing.
        if (acao == "adicionar"_L1)
            pares.adicionar();
        else
            pares.remover(acao.section(u' ', 1).toInt());

        QStringList restantes;
        for (int linha = 0; linha < pares.rowCount(); ++linha) {
            const auto *par = pares.index(linha).data(ParesSubVao::ParRole).value<ParSubVao *>();
            // The role used by views and lista() must yield the same object for the same row, or a
            // view would edit a different pair from the one that gets sent.
            QCOMPARE(par, pares.lista().at(linha));
            restantes << QString::number(par->idBloco());
        }
        QCOMPARE(restantes, esperados);
        QCOMPARE(pares.quantidade(), esperados.size());
        // The pair that moves up is the same object, not a copy: its row keeps its lists.
        if (acao == "remover 0"_L1 && doisPares)
            QCOMPARE(pares.primeiro(), segundoAntes);
        // With false, the count decides: one pair can only be added to, two can only be removed
        // from, which keeps the number between one and two. With true both answers are no,
        // whatever the count.
        QCOMPARE(pares.podeAdicionar(false), esperados.size() == 1);
        QCOMPARE(pares.podeRemover(false), esperados.size() == 2);
        QVERIFY(!pares.podeAdicionar(true));
        QVERIFY(!pares.podeRemover(true));
    }

    void daResposta_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("multiSubVao");
        QTest::addColumn<bool>("sucesso");
        QTest::addColumn<QStringList>("embarcados"); // "vao/subVao:quantidade"
        QTest::addColumn<QString>("codigo"); // "-" when there is no error
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("recarrega"); // the pairs with a bay, else none
        const QString ok = u"OK"_s;
        const QString okVazio = uR"({"codigo":"OK","subvaos":[]})"_s;
        // The list mixes one object with the number 5. The row that uses it expects the single
        // entry "V1/S10:4", so an element that isn't an object is skipped without spoiling the
        // reply.
        const QString okComUm
            = uR"({"codigo":"OK","subvaos":[{"idBloco":1,"vao":"V1","idSubBloco":10,"subVao":"S10","quantidade":4},5]})"_s;
        const QString ocupado
            = uR"({"codigo":"SUBVAO_OCUPADO","remessa":"R-9","mensagem":"ocupado","idSubBloco":10,"subVao":"S10"})"_s;
        // The bare text OK and the JSON object with codigo OK both count as success with the
        // variant, and both ask for the reload. Only a filled list adds sub-bay lines.
        QTest::newRow("OK") << ok << true << true << QStringList{} << u"-"_s << u""_s << true;
        QTest::newRow("OK object, empty list") << okVazio << true << true << QStringList{} << u"-"_s << u""_s << true;
        QTest::newRow("OK object, one object and a number")
            << okComUm << true << true << QStringList{u"V1/S10:4"_s} << u"-"_s << u""_s << true;
        // A refusal, yet the pairs are reloaded, unlike the two refusals that follow.
        QTest::newRow("sub-bay occupied")
            << ocupado << true << false << QStringList{} << u"SUBVAO_OCUPADO"_s << u"ocupado"_s << true;
        // The text comes under "message" here and under "mensagem" in the occupied reply; both
        // keys must reach the error's mensagem.
        QTest::newRow("no replacement: nothing reloaded")
            << uR"({"codigo":"SEM_UNIT_SUBSTITUTA","message":"reservada"})"_s << true << false << QStringList{}
            << u"SEM_UNIT_SUBSTITUTA"_s << u"reservada"_s << false;
        // A reply that isn't JSON becomes an error with an empty code and the whole reply as its
        // message.
        QTest::newRow("plain text") << u"Erro."_s << true << false << QStringList{} << u""_s << u"Erro."_s << false;
        QTest::newRow("without the variant, OK") << ok << false << true << QStringList{} << u"-"_s << u""_s << false;
        // Without the variant only the bare OK is a success. JSON isn't interpreted at all: no
        // entries, no error and no reload, even where the object itself says OK.
        QTest::newRow("without the variant, an OK object is a refusal")
            << okComUm << false << false << QStringList{} << u"-"_s << u""_s << false;
        QTest::newRow("without the variant, occupied")
            << ocupado << false << false << QStringList{} << u"-"_s << u""_s << false;
    }

    void daResposta()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, multiSubVao);
        QFETCH(bool, sucesso);
        QFETCH(QStringList, embarcados);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        QFETCH(bool, recarrega);
        // Two pairs, the second without a bay: only the first has an occupancy to reload.
        ParesSubVao pares;
        pares.primeiro()->setIdBloco(1);
        pares.adicionar();

        const auto desfecho = DesfechoEmbarqueSubBloco::daResposta(resposta, multiSubVao, pares);

        QCOMPARE(desfecho.sucesso, sucesso);
        QStringList lidos;
        for (const SubVaoEmbarcado &s : desfecho.subvaosEmbarcados)
            lidos << u"%1/%2:%3"_s.arg(s.vao, s.subVao).arg(s.quantidade);
        QCOMPARE(lidos, embarcados);
        // The window per sub-bay depends on the entries, not on success: "OK object, empty list"
        // succeeds and still answers false.
        QCOMPARE(desfecho.janelaPorSubVao(), !embarcados.isEmpty());
        // "-" stands for no error, while an empty code is a real error, as in the plain text row.
        // The two must not be merged.
        QCOMPARE(desfecho.erro.has_value(), codigo != "-"_L1);
        if (desfecho.erro) {
            QCOMPARE(desfecho.erro->codigo, codigo);
            QCOMPARE(desfecho.erro->mensagem, mensagem);
        }
        // QPointer compares by address, so the list must hold the first pair itself, not one with
        // equal values.
        const QList<QPointer<ParSubVao>> esperados
            = recarrega ? QList<QPointer<ParSubVao>>{pares.primeiro()} : QList<QPointer<ParSubVao>>{};
        QCOMPARE(desfecho.paresParaRecarregar, esperados);
    }

    void textoAjuda_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<std::optional<SituacaoSubVao>>("situacao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("none: general, whatever the name")
            << u"pt"_s << std::optional<SituacaoSubVao>()
            << u"Todos os subvãos aparecem aqui; os ocupados mostram o cadeado com a remessa associada. Selecione "
               "um para o sistema definir o modo de embarque."_s;
        QTest::newRow("free") << u"pt"_s << std::optional(SituacaoSubVao::livre)
                              << u"S-07 está livre — escolha o tipo de embarque desejado."_s;
        QTest::newRow("same shipment, es")
            << u"es"_s << std::optional(SituacaoSubVao::mesmaRemessa)
            << u"S-07 ya está asociado a la entrega R-9, la misma de la secuencia — embarque sin lectura habilitado "
               "automáticamente."_s;
        QTest::newRow("other shipment, en")
            << u"en"_s << std::optional(SituacaoSubVao::outraRemessa)
            << u"S-07 is linked to shipment R-9, different from the sequence — unit shipment (with reading) "
               "required."_s;
    }

    void textoAjuda()
    {
        QFETCH(QString, idioma);
        QFETCH(std::optional<SituacaoSubVao>, situacao);
        QFETCH(QString, esperado);
        // The object needs a name: an unnamed temporary would be destroyed at the end of its own
        // statement, and the text would be read in Portuguese in every row.
        const Idioma emUso(idioma);
        QCOMPARE(texto::ajudaModoSubVao(situacao, u"S-07"_s, u"R-9"_s), esperado);
    }

    void textoBloqueio_data()
    {
        QTest::addColumn<bool>("doisPares");
        QTest::addColumn<std::optional<PendenciaSubVaos>>("pendencia");
        QTest::addColumn<QString>("esperado");
        const QString geral = u"Preencha todos os dados antes de confirmar embarque"_s;
        // The repetition is ignored with one pair, because there is no second pair whose sub-bay
        // the sentence could name.
        QTest::newRow("one pair") << false << std::optional(PendenciaSubVaos::subVaoRepetido) << geral;
        QTest::newRow("two pairs, nothing pending") << true << std::optional<PendenciaSubVaos>() << geral;
        QTest::newRow("incomplete") << true << std::optional(PendenciaSubVaos::segundoParIncompleto) << geral;
        QTest::newRow("repeated") << true << std::optional(PendenciaSubVaos::subVaoRepetido)
                                  << u"O subvão S-20 foi escolhido duas vezes. Escolha um subvão diferente em cada "
                                     "par."_s;
        QTest::newRow("another shipment")
            << true << std::optional(PendenciaSubVaos::segundoSubVaoOutraRemessa)
            << u"O subvão S-20 está ocupado pela remessa R-9, diferente da sequência. Remova esse subvão ou escolha "
               "outro."_s;
    }

    void textoBloqueio()
    {
        QFETCH(bool, doisPares);
        QFETCH(std::optional<PendenciaSubVaos>, pendencia);
        QFETCH(QString, esperado);
        ParesSubVao pares;
        // The two names differ so that the expected S-20 proves the text is about the second pair.
        pares.primeiro()->setNomeSubVao(u"S-10"_s);
        if (doisPares) {
            pares.adicionar();
            // Cargo 6 puts the R-9 occupancy on sub-bay 20, from which the "another shipment" text
            // takes its shipment. The pending reason itself comes from the row and isn't worked
            // out from these pairs.
            escolher(*pares.segundo(), 2, 20, 6);
            pares.segundo()->setNomeSubVao(u"S-20"_s);
        }
        QCOMPARE(texto::bloqueioConfirmar(pendencia, pares), esperado);
    }

    void textoErro_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<ErroEmbarque>("erro");
        QTest::addColumn<QString>("esperado");
        const QString ocupado = u"SUBVAO_OCUPADO"_s;
        QTest::newRow("occupied, named") << u"pt"_s << erro(ocupado, u"R-9"_s, u"S-07"_s)
                                         << u"O subvão S-07 está alimentando a remessa R-9 sem leitura. Para embarcar "
                                            "outra remessa a partir dele, use \"Embarcar Units\" (com leitura)."_s;
        // Without a sub-bay name the sentence opens with "This subbay" in place of leaving a gap.
        QTest::newRow("occupied, unnamed, en")
            << u"en"_s << erro(ocupado, u"R-9"_s, u""_s)
            << u"This subbay is feeding shipment R-9 without reading. To ship another shipment from it, use \"Ship "
               "Units\" (with reading)."_s;
        // The program's own sentence needs the shipment, so an empty one falls back to the
        // server's message even though the code is known.
        QTest::newRow("occupied, no shipment: the server's message")
            << u"pt"_s << erro(ocupado, u""_s, u"S-07"_s) << u"Mensagem do servidor"_s;
        QTest::newRow("no replacement, es")
            << u"es"_s << erro(u"SEM_UNIT_SUBSTITUTA"_s, u"R-9"_s, u""_s)
            << u"La unit está reservada para otra entrega y no hay unit sustituta en esta bodega. Recolecte en otra "
               "bodega."_s;
        QTest::newRow("any other code") << u"pt"_s << erro(u"X"_s, u"R-9"_s, u"S-07"_s) << u"Mensagem do servidor"_s;
    }

    void textoErro()
    {
        QFETCH(QString, idioma);
        // From here on, erro is the fetched value and hides the helper function of that name,
        // which only the data slots call.
        QFETCH(ErroEmbarque, erro);
        QFETCH(QString, esperado);
        const Idioma emUso(idioma);
        QCOMPARE(texto::erroEmbarque(erro), esperado);
    }
    void dialogoErro_data()
    {
        QTest::addColumn<ErroEmbarque>("erro");
        QTest::addColumn<bool>("comAcao");
        QTest::addColumn<QVariant>("resposta"); // what the dialog answers
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("oferece"); // "Embarcar Units"
        QTest::addColumn<bool>("acaoRodou");
        const QString ocupado = u"SUBVAO_OCUPADO"_s;
        // Serves both as a title and as the prefix put before the server's message. With code
        // SUBVAO_OCUPADO the title changes, but the prefix stays.
        const QString falha = u"Falha ao Realizar Embarque"_s;
        const QString textoOcupado = u"O subvão S-07 está alimentando a remessa R-9 sem leitura. Para embarcar "
                                     "outra remessa a partir dele, use \"Embarcar Units\" (com leitura)."_s;
        // The switch needs three things: the occupied code, an action handed in, and true as the
        // answer. The rows below take them away one at a time; the first two decide whether it is
        // offered, the answer whether it runs.
        QTest::newRow("occupied, switch chosen") << erro(ocupado, u"R-9"_s, u"S-07"_s) << true << QVariant(true)
                                                 << u"SubVão ocupado"_s << textoOcupado << true << true;
        QTest::newRow("occupied, Ok") << erro(ocupado, u"R-9"_s, u"S-07"_s) << true << QVariant() << u"SubVão ocupado"_s
                                      << textoOcupado << true << false;
        // The empty shipment changes only the text, to the prefixed server message. Title, offer
        // and action stay those of an occupied sub-bay.
        QTest::newRow("occupied, empty shipment: prefixed")
            << erro(ocupado, u""_s, u"S-07"_s) << true << QVariant(true) << u"SubVão ocupado"_s
            << falha + u": Mensagem do servidor"_s << true << true;
        // The dialog answers true although nothing was offered; with no action to call, the answer
        // must have no effect.
        QTest::newRow("occupied, no action: Ok only") << erro(ocupado, u"R-9"_s, u"S-07"_s) << false << QVariant(true)
                                                      << u"SubVão ocupado"_s << textoOcupado << false << false;
        // An action exists and the answer is true, but this code doesn't offer the switch, so the
        // action must not run.
        QTest::newRow("no replacement: alone, no switch")
            << erro(u"SEM_UNIT_SUBSTITUTA"_s, u"R-9"_s, u""_s) << true << QVariant(true) << falha
            << u"A unidade está reservada para outra remessa e não há unidade substituta neste vão. Colete em "
               "outro vão."_s
            << false << false;
        QTest::newRow("plain text: prefixed") << erro(u""_s, u""_s, u""_s) << true << QVariant() << falha
                                              << falha + u": Mensagem do servidor"_s << false << false;
    }

    void dialogoErro()
    {
        QFETCH(ErroEmbarque, erro);
        QFETCH(bool, comAcao);
        QFETCH(QVariant, resposta);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(bool, oferece);
        QFETCH(bool, acaoRodou);
        testing::FakeUiPort ui;
        // Queued before the call because the dialog is answered while mostrarErroEmbarque runs;
        // there is no later moment to supply it.
        ui.valoresDialogo.push_back(resposta);
        bool rodou = false;
        // Left empty when comAcao is false. Calling an empty std::function throws, so the code
        // under test has to check it first.
        std::function<void()> acao;
        if (comAcao)
            acao = [&rodou] { rodou = true; };

        auto tarefa = mostrarErroEmbarque(&ui, erro, acao);

        // The fake port answers at once, so the task must already be finished here; the checks
        // below read its results without turning an event loop.
        QVERIFY(tarefa.isReady());
        QCOMPARE(ui.dialogos.size(), 1);
        // The titulo recorded by the fake port holds the QML file of the dialog. The title the
        // user reads is the property of the same name, checked further down.
        QVERIFY(ui.dialogos.first().titulo.endsWith(u"DialogoErroEmbarque.qml"_s));
        const QVariantMap propriedades = ui.propriedadesDialogo.first();
        QCOMPARE(propriedades.value(u"titulo"_s).toString(), titulo);
        QCOMPARE(propriedades.value(u"texto"_s).toString(), texto);
        QCOMPARE(propriedades.value(u"oferecerEmbarcarUnits"_s).toBool(), oferece);
        QCOMPARE(rodou, acaoRodou);
    }

    void dialogoSucesso()
    {
        testing::FakeUiPort ui;
        const auto tarefa = mostrarSucessoPorSubVao(
            &ui, {SubVaoEmbarcado{u"V1"_s, u"S-10"_s, 4}, SubVaoEmbarcado{u"V2"_s, u"S-20"_s, 12}});
        QVERIFY(tarefa.isReady());
        QCOMPARE(ui.dialogos.size(), 1);
        QVERIFY(ui.dialogos.first().titulo.endsWith(u"DialogoSucessoPorSubVao.qml"_s));
        // One line per sub-bay, in the order given. The parentheses around the list are needed
        // because the preprocessor would otherwise split the macro's arguments at the comma
        // between its braces.
        QCOMPARE(ui.propriedadesDialogo.first().value(u"linhas"_s).toStringList(),
                 (QStringList{u"V1 / S-10: 4"_s, u"V2 / S-20: 12"_s}));
    }
};

// The .moc include that follows must stay: the Q_OBJECT class is declared in a .cpp, and without
// its generated code the program doesn't link.
DROMIK_TEST_GUILESS_MAIN(TestEmbarqueSubVao)
#include "tst_embarque_sub_vao.moc"
