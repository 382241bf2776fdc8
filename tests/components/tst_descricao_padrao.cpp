// How each record type reads in a drop-down by default: its key, texts and "no record" mark, the dates and
// counts it works out; and that a drop-down takes that describer unless its owner sets its own.
#include "Interfaces/bloco.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/equipamento.h"
#include "Interfaces/lote.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/nfmanual.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/produto.h"
#include "Interfaces/viagem.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "components/controles/descricao_padrao.h"
#include "components/controles/dropdown_de.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <functional>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

using Descrita = std::function<EntradaDropdown()>;

// An entry as the list and the field use it: key, title, subtitle, whether it is the "no record" entry, and
// what the local filter searches.
QStringList campos(const EntradaDropdown &entrada)
{
    // The flag becomes a word because the list holds strings only. The order of the five items has
    // to match the overload below, since the two lists are compared index by index.
    return {entrada.chave, entrada.titulo, entrada.subtitulo, entrada.vazia ? u"vazia"_s : u"registro"_s,
            entrada.textoFiltro};
}

// Builds the expected side in the same shape, so one QCOMPARE covers the five parts and a failure
// names the first index that differs: 0 for the key, 3 for the "no record" mark.
QStringList campos(const QString &chave, const QString &titulo, const QString &subtitulo, bool vazia,
                   const QString &filtro)
{
    return {chave, titulo, subtitulo, vazia ? u"vazia"_s : u"registro"_s, filtro};
}

// Hides the record's type behind Descrita, so one table column can hold rows of different types.
// It is a free function because inside the test class the name descrever would find the slot
// instead. A qint64 brings no namespace to search, so its describer must already be declared by
// the headers above.
template<class R> Descrita descrito(R registro)
{
    // Captured by copy: the call is made in the test slot, after the locals of the data function
    // are gone.
    return [registro] { return descrever(registro); };
}

Bloco bloco(qint64 id, const QString &nome)
{
    Bloco b;
    b.id = id;
    b.nome = nome;
    // Filled so that a describer that leaked it into the subtitle would fail the Bloco rows; the
    // dropdown test later uses it as the title of a custom describer.
    b.descricao = u"descrição que a lista não mostra"_s;
    return b;
}

Nfxml nota(const QString &envio)
{
    Nfxml nf;
    nf.id = 31;
    nf.placacavalo = u"ABC1D23"_s;
    nf.dtenvioxml = envio;
    return nf;
}

// The number is set even for id 0, which lets a row show that the title stays while the mark
// changes.
Viagem viagem(qint64 id, const QString &chegada)
{
    Viagem v;
    v.id = id;
    v.numviagem = u"V9"_s;
    v.dtprevchegada = chegada;
    return v;
}

PlacasSemirreboqueEmbarque placa(const QString &terminal)
{
    PlacasSemirreboqueEmbarque p;
    p.id = 12;
    p.placaveiculo = u"XYZ9A87"_s;
    p.tipoveiculo = u"Carreta"_s;
    p.terminal = terminal;
    return p;
}

// The texts are filled whatever the id, so a blank title for id 0 can come only from the id.
EmbarqueOperacao embarque(qint64 id)
{
    EmbarqueOperacao e;
    e.id = id;
    e.nomenavio = u"Aurora"_s;
    e.numeroviagem = u"V12"_s;
    e.documento = u"D-1"_s;
    return e;
}

Equipamento equipamento(qint64 id)
{
    Equipamento e;
    e.id = id;
    e.descricao = u"ITV 3"_s;
    return e;
}

} // namespace

// Lets Qt Test carry a Descrita in a column. The macro specialises a Qt template, so it has to
// stay outside any namespace.
Q_DECLARE_METATYPE(Descrita)

class TestDescricaoPadrao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Paired by name: Qt Test runs this first, then calls descrever() once per row it added.
    void descrever_data();
    void descrever();
    void dropdownUsaAPadraoSalvoOutra();
};

void TestDescricaoPadrao::descrever_data()
{
    QTest::addColumn<Descrita>("descrita");
    QTest::addColumn<QStringList>("esperados");

    // Where the key is expected as toJson() of the same record, the row checks that the key is
    // that JSON, not how the JSON is written.
    const Bloco vao = bloco(5, u"Vão 5"_s);
    QTest::newRow("Bloco: its name, searched by name")
        << descrito(vao) << campos(vao.toJson(), u"Vão 5"_s, {}, false, u"Vão 5"_s);
    const Bloco semVao = bloco(0, {});
    QTest::newRow("Bloco: id 0 is no record") << descrito(semVao) << campos(semVao.toJson(), {}, {}, true, {});
    Bloco emOperacao = vao;
    emOperacao.descricaostatusoperacao = u"EM OPERAÇÃO"_s;
    // Wrapped by hand because descrito() would call the plain describer.
    QTest::newRow("Bloco with its status: the name over the status, the whole record searched")
        << Descrita([emOperacao] { return descreverComStatus(emOperacao); })
        << campos(emOperacao.toJson(), u"Vão 5"_s, u"EM OPERAÇÃO"_s, false, emOperacao.toString());

    QTest::newRow("ClienteNotaPendente: by id") << descrito(ClienteNotaPendente{.id = 8, .nome = u"Zé & Cia"_s})
                                                << campos(u"8"_s, u"Zé & Cia"_s, {}, false, {});
    // The key is still "0", not empty; the mark alone tells that there is no record.
    QTest::newRow("ClienteNotaPendente: id 0 is no record")
        << descrito(ClienteNotaPendente{}) << campos(u"0"_s, {}, {}, true, {});

    const EmbarqueOperacao operacao = embarque(7);
    QTest::newRow("EmbarqueOperacao: vessel and voyage, the document below")
        << descrito(operacao)
        << campos(operacao.toJson(), u"Aurora - V12"_s, u"Viagem: D-1"_s, false, operacao.toString());
    // Unlike Bloco, id 0 blanks the texts but is not marked as "no record"; key and search text
    // are still filled.
    const EmbarqueOperacao semOperacao = embarque(0);
    QTest::newRow("EmbarqueOperacao: id 0 shows blank")
        << descrito(semOperacao) << campos(semOperacao.toJson(), {}, {}, false, semOperacao.toString());

    const Equipamento itv = equipamento(3);
    QTest::newRow("Equipamento: its description")
        << descrito(itv) << campos(itv.toJson(), u"ITV 3"_s, {}, false, itv.toString());
    const Equipamento semItv = equipamento(0);
    QTest::newRow("Equipamento: id 0 shows blank")
        << descrito(semItv) << campos(semItv.toJson(), {}, {}, false, semItv.toString());

    Lote lote;
    lote.id = 4;
    lote.descricao = u"Lote A"_s;
    lote.descricaoproduto = u"Soja"_s;
    lote.nomebloco = u"Vão 5"_s;
    lote.qtdposicoes = 10;
    lote.qtdunits = 4;
    // Free positions are worked out as qtdposicoes less qtdunits: 10 - 4 = 6.
    QTest::newRow("Lote: product, bay and free positions")
        << descrito(lote)
        << campos(lote.toJson(), u"Lote A"_s, u"Soja - Vão 5\nPosições Livres: 6"_s, false, lote.toString());

    const ModalModel modal{.id = 1, .descricao = u"FERROVIARIO"_s};
    QTest::newRow("ModalModel: its description")
        << descrito(modal) << campos(modal.toJson(), u"FERROVIARIO"_s, {}, false, modal.toString());

    // Seconds are dropped, not rounded, and the "Z" time is not moved to local time: 23:59 stays
    // on the 5th. QString() is spelled out so that the four tuples have one type.
    for (const auto &[nome, envio, data] :
         {std::tuple{"Nfxml: plate over the send date", u"2024-03-05T07:08:09"_s, u"05/03/2024 - 07:08"_s},
          std::tuple{"Nfxml: a UTC send date as written", u"2024-03-05T23:59:00Z"_s, u"05/03/2024 - 23:59"_s},
          std::tuple{"Nfxml: no date-time, as it came", u"ontem"_s, u"ontem"_s},
          std::tuple{"Nfxml: no send date", QString(), QString()}}) {
        const Nfxml nf = nota(envio);
        QTest::newRow(nome) << descrito(nf) << campos(nf.toJson(), u"ABC1D23"_s, data, false, {});
    }

    QTest::newRow("PlacaNotaPendente: the plate")
        << descrito(PlacaNotaPendente{.placa = u"ABC1D23"_s}) << campos(u"ABC1D23"_s, u"ABC1D23"_s, {}, false, {});

    QTest::newRow("PlacasSemirreboqueEmbarque: type and terminal")
        << descrito(placa(u"T1"_s)) << campos(u"12"_s, u"XYZ9A87"_s, u"Carreta - T1"_s, false, {});
    // Two spaces remain after the type when the terminal is empty; trimming the expected text
    // would fail the row.
    QTest::newRow("PlacasSemirreboqueEmbarque: no terminal, no dash")
        << descrito(placa({})) << campos(u"12"_s, u"XYZ9A87"_s, u"Carreta  "_s, false, {});

    const Produto produto{.id = 301, .descricao = u"Bobina"_s, .sigla = u"BOB"_s, .codigo = u"P-301"_s};
    QTest::newRow("Produto: description over code and acronym")
        << descrito(produto) << campos(produto.toJson(), u"Bobina"_s, u"BOB - P-301"_s, false, produto.toString());
    // With both parts empty the separator still shows, beside the "no record" mark.
    QTest::newRow("Produto: id 0 is no record")
        << descrito(Produto{}) << campos(Produto{}.toJson(), {}, u" - "_s, true, Produto{}.toString());

    // The search text is title, space and formatted date, so typing the date as shown finds the
    // voyage.
    const Viagem chegando = viagem(2, u"2024-03-05T07:08:00"_s);
    QTest::newRow("Viagem: number over the expected arrival")
        << descrito(chegando)
        << campos(chegando.toJson(), u"V9"_s, u"05/03/2024 - 07:08"_s, false, u"V9 05/03/2024 - 07:08"_s);
    // An empty arrival is formatted as a date here, whereas an empty Nfxml send date stays empty.
    const Viagem semChegada = viagem(0, {});
    QTest::newRow("Viagem: no arrival is year one; id 0 is no record")
        << descrito(semChegada)
        << campos(semChegada.toJson(), u"V9"_s, u"01/01/0001 - 00:00"_s, true, u"V9 01/01/0001 - 00:00"_s);

    ViagemOperacaoSimplificada simplificada;
    simplificada.id = 4;
    simplificada.descricaonavio = u"Aurora"_s;
    simplificada.numero = u"12"_s;
    QTest::newRow("ViagemOperacaoSimplificada: by id, vessel and number")
        << descrito(simplificada) << campos(u"4"_s, u"Aurora - 12"_s, {}, false, u"Aurora - 12"_s);

    // The cast matters: a bare 3 would make descrito() deduce int.
    QTest::newRow("number") << descrito(qint64(3)) << campos(u"3"_s, u"3"_s, {}, false, u"3"_s);
    QTest::newRow("number: 0 is no choice") << descrito(qint64(0)) << campos(u"0"_s, u"0"_s, {}, true, u"0"_s);
}

void TestDescricaoPadrao::descrever()
{
    QFETCH(Descrita, descrita);
    QFETCH(QStringList, esperados);

    // The describer runs here, once per row.
    QCOMPARE(campos(descrita()), esperados);
}

void TestDescricaoPadrao::dropdownUsaAPadraoSalvoOutra()
{
    // Declared first so that it outlives the dropdowns built on it, as locals are destroyed in
    // reverse order.
    QObject dono;
    const Bloco vao = bloco(5, u"Vão 5"_s);

    DropdownDe<Bloco> padrao(&dono);
    padrao.escolher(vao);
    QCOMPARE(padrao.controlador()->tituloEscolhido(), u"Vão 5"_s);
    QCOMPARE(padrao.escolhido(), vao);

    DropdownDe<Bloco> propria(&dono);
    // bloco() leaves sigla unset, so only the title tells this describer from the default: the
    // description instead of "Vão 5".
    propria.setDescricao([](const Bloco &b) { return EntradaDropdown{.chave = b.sigla, .titulo = b.descricao}; });
    propria.escolher(vao);
    QCOMPARE(propria.controlador()->tituloEscolhido(), vao.descricao);

    // A type with no describer of its own shows nothing until its owner gives one.
    DropdownDe<QString> semPadrao(&dono);
    // The choice is kept even though its title is empty.
    semPadrao.escolher(u"Santos"_s);
    QCOMPARE(semPadrao.controlador()->tituloEscolhido(), QString());
    QCOMPARE(semPadrao.escolhido(), u"Santos"_s);
}

DROMIK_TEST_GUILESS_MAIN(TestDescricaoPadrao)
#include "tst_descricao_padrao.moc"
