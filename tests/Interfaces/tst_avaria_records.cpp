// The damage catalogues, the break-bulk sub-bay with its product and the two damage requests: byte-exact
// round trips, the reading rules key by key, text forms with their odd labels, equality and the requests'
// written keys.
#include "Interfaces/avaria.h"
#include "record_cases.h"

#include <QSet>
#include <QTest>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

const Registry &records()
{
    static const Registry registry{
        {u"TipoAvaria"_s, opsOf<TipoAvaria>()},
        {u"TipoNaoConformidade"_s, opsOf<TipoNaoConformidade>()},
        {u"ResponsavelAvaria"_s, opsOf<ResponsavelAvaria>()},
        {u"ProdutoCargaSolta"_s, opsOf<ProdutoCargaSolta>()},
        {u"AvariaCargaSoltas"_s, opsOf<AvariaCargaSoltas>()},
    };
    return registry;
}

// TipoNivelAvaria has no text form, so opsOf cannot serve it.
const RecordOps &ops(const QString &name)
{
    static const RecordOps nivel{
        [](const Json &json) { return TipoNivelAvaria::fromMap(json).toMap(); },
        [](const Json &json) { return TipoNivelAvaria::fromMap(json).toJson(); },
        [](const Json &) { return QString(); },
        [](const Json &a, const Json &b) {
            const TipoNivelAvaria first = TipoNivelAvaria::fromMap(a);
            const TipoNivelAvaria second = TipoNivelAvaria::fromMap(b);
            return std::pair{first == second, first.hashCode() == second.hashCode()};
        },
    };
    if (name == u"TipoNivelAvaria")
        return nivel;
    return opsIn(records(), name);
}

const Json produto = {{"id", 5}, {"descricao", "Bobina \"larga\""}, {"sigla", "BOB"}, {"codigo", "BOB-01"}};

Json valid(const QString &record)
{
    if (record == u"TipoAvaria")
        return {{"id", 2}, {"descricao", "Amassado"}};
    if (record == u"TipoNaoConformidade")
        return {{"id", 4}, {"descricao", "Lacre rompido"}, {"codigonc", "NC-04"}};
    if (record == u"TipoNivelAvaria")
        return {{"id", 1}, {"descricao", "Leve"}, {"useradd", "admin"}, {"dtadd", "2026-01-02T03:04:05"}};
    if (record == u"ResponsavelAvaria")
        return {{"id", 3},
                {"responsavel", "Armador"},
                {"descricao", "Armador do navio"},
                {"sigla", "ARM"},
                {"modalidade", "Marítimo"}};
    if (record == u"ProdutoCargaSolta")
        return produto;
    if (record == u"AvariaCargaSoltas")
        return {{"id", 61},      {"descricao", "Subvão 3"}, {"nome", "SV-03"},
                {"idbloco", 12}, {"qtdcarga", 140},         {"produto", produto}};
    qFatal("no valid object for %s", qPrintable(record));
}

AvariaUnit bayDamage()
{
    return AvariaUnit{std::nullopt,
                      0,
                      u"ABCU1234567"_s,
                      2,
                      3,
                      4,
                      false,
                      u"joana"_s,
                      u"2026-12-14T10:20:30"_s,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt};
}

DromikAvariaUnitCargaSolta cargaSolta()
{
    return DromikAvariaUnitCargaSolta{12, 4, 3, 61, 90, u"joana"_s, u"2026-12-14T10:20:30"_s, 91, 7, 0};
}

} // namespace

class TestAvariaRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        addWriteBackColumns();

        for (const char *name : {"TipoAvaria", "TipoNaoConformidade", "TipoNivelAvaria", "ResponsavelAvaria",
                                 "ProdutoCargaSolta", "AvariaCargaSoltas"}) {
            const QString record = QString::fromLatin1(name);
            QTest::newRow(name) << record << dumped(valid(record)) << dumped(valid(record));
        }
        QTest::newRow("TipoNaoConformidade from an empty object")
            << u"TipoNaoConformidade"_s << QByteArray("{}")
            << QByteArray("{\"id\":0,\"descricao\":\"\",\"codigonc\":\"\"}");
        QTest::newRow("TipoNivelAvaria from an empty object")
            << u"TipoNivelAvaria"_s << QByteArray("{}")
            << QByteArray("{\"id\":null,\"descricao\":null,\"useradd\":null,\"dtadd\":null}");
        QTest::newRow("AvariaCargaSoltas with a product of only an id")
            << u"AvariaCargaSoltas"_s << QByteArray("{\"id\":1,\"idbloco\":2,\"qtdcarga\":3,\"produto\":{\"id\":5}}")
            << QByteArray("{\"id\":1,\"descricao\":\"\",\"nome\":\"\",\"idbloco\":2,\"qtdcarga\":3,\"produto\":"
                          "{\"id\":5,\"descricao\":\"\",\"sigla\":\"\",\"codigo\":\"\"}}");
        QTest::newRow("ResponsavelAvaria keys in another order")
            << u"ResponsavelAvaria"_s
            << QByteArray("{\"sigla\":\"S\",\"descricao\":\"D\",\"responsavel\":\"R\",\"id\":9.7}")
            << QByteArray("{\"id\":9,\"responsavel\":\"R\",\"descricao\":\"D\",\"sigla\":\"S\",\"modalidade\":\"\"}");
    }

    void writesBackByteExactly() { checkWritesBack(ops); }

    void readsEachKeyByItsRule_data()
    {
        addKeyRuleColumns();
        const auto row = keyRow;
        const QString tipo = u"TipoAvaria"_s;
        row("TipoAvaria id 2.9", tipo, u"id"_s, u"2.9"_s, u"2"_s);
        row("TipoAvaria id missing", tipo, u"id"_s, absent, fails);
        row("TipoAvaria id null", tipo, u"id"_s, u"null"_s, fails);
        row("TipoAvaria id text", tipo, u"id"_s, u"\"2\""_s, fails);
        row("TipoAvaria descricao missing", tipo, u"descricao"_s, absent, fails);
        row("TipoAvaria descricao null", tipo, u"descricao"_s, u"null"_s, fails);
        row("TipoAvaria descricao number", tipo, u"descricao"_s, u"3"_s, fails);

        const QString nc = u"TipoNaoConformidade"_s;
        row("TipoNaoConformidade id missing", nc, u"id"_s, absent, u"0"_s);
        row("TipoNaoConformidade id 4.5", nc, u"id"_s, u"4.5"_s, u"4"_s);
        row("TipoNaoConformidade id text", nc, u"id"_s, u"\"4\""_s, fails);
        row("TipoNaoConformidade codigonc null", nc, u"codigonc"_s, u"null"_s, u"\"\""_s);
        row("TipoNaoConformidade codigonc boolean", nc, u"codigonc"_s, u"true"_s, fails);

        const QString nivel = u"TipoNivelAvaria"_s;
        row("TipoNivelAvaria id 1.0", nivel, u"id"_s, u"1.0"_s, fails);
        row("TipoNivelAvaria id null", nivel, u"id"_s, u"null"_s, u"null"_s);
        row("TipoNivelAvaria id missing", nivel, u"id"_s, absent, u"null"_s);
        row("TipoNivelAvaria descricao empty", nivel, u"descricao"_s, u"\"\""_s, u"\"\""_s);
        row("TipoNivelAvaria dtadd number", nivel, u"dtadd"_s, u"5"_s, fails);

        const QString resp = u"ResponsavelAvaria"_s;
        row("ResponsavelAvaria modalidade missing", resp, u"modalidade"_s, absent, u"\"\""_s);
        row("ResponsavelAvaria sigla missing", resp, u"sigla"_s, absent, fails);
        row("ResponsavelAvaria responsavel null", resp, u"responsavel"_s, u"null"_s, fails);
        row("ResponsavelAvaria id text", resp, u"id"_s, u"\"3\""_s, fails);

        const QString prod = u"ProdutoCargaSolta"_s;
        row("ProdutoCargaSolta id missing", prod, u"id"_s, absent, fails);
        row("ProdutoCargaSolta codigo missing", prod, u"codigo"_s, absent, u"\"\""_s);

        const QString sub = u"AvariaCargaSoltas"_s;
        row("AvariaCargaSoltas produto missing", sub, u"produto"_s, absent, fails);
        row("AvariaCargaSoltas produto null", sub, u"produto"_s, u"null"_s, fails);
        row("AvariaCargaSoltas produto an array", sub, u"produto"_s, u"[]"_s, fails);
        row("AvariaCargaSoltas produto empty object", sub, u"produto"_s, u"{}"_s, fails);
        row("AvariaCargaSoltas qtdcarga 3.9", sub, u"qtdcarga"_s, u"3.9"_s, u"3"_s);
        row("AvariaCargaSoltas qtdcarga missing", sub, u"qtdcarga"_s, absent, fails);
        row("AvariaCargaSoltas idbloco null", sub, u"idbloco"_s, u"null"_s, fails);
        row("AvariaCargaSoltas nome missing", sub, u"nome"_s, absent, u"\"\""_s);
    }

    void readsEachKeyByItsRule() { checkKeyRule(ops, valid); }

    void aBadElementFailsTheWholeList()
    {
        Json list = Json::array({valid(u"AvariaCargaSoltas"_s), valid(u"AvariaCargaSoltas"_s)});
        QCOMPARE(record::listFromJsonText<AvariaCargaSoltas>(wire::dump(list)).size(), 2);
        list[1]["produto"].erase("id");
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<AvariaCargaSoltas>(wire::dump(list)));
    }

    void printsTextForm_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("text");

        QTest::newRow("TipoAvaria") << u"TipoAvaria"_s << u"Tipoavaria(id: 2, descricao: Amassado)"_s;
        QTest::newRow("TipoNaoConformidade")
            << u"TipoNaoConformidade"_s << u"TipoNaoConformidade(id: 4, descricao: Lacre rompido, codigonc: NC-04)"_s;
        QTest::newRow("ResponsavelAvaria")
            << u"ResponsavelAvaria"_s
            << u"Responsavelavaria(id: 3, responsavel: Armador, descricao: Armador do navio, sigla: ARM, "
               "modalidade: Marítimo)"_s;
        QTest::newRow("AvariaCargaSoltas with its product")
            << u"AvariaCargaSoltas"_s
            << u"AvariaCargaSolta(id: 61, descricao: Subvão 3, nome: SV-03, idbloco: 12, qtdcarga: 140, "
               "produto: Produto(id: 5, descricao: Bobina \"larga\", sigla: BOB, codigo: BOB-01))"_s;
    }

    void printsTextForm()
    {
        QFETCH(QString, record);
        QFETCH(QString, text);
        QCOMPARE(ops(record).text(valid(record)), text);
    }

    void comparesAndHashes_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("equal");

        const auto row = [](const char *name, const QString &record, const QString &key, const QString &other,
                            bool equal) { QTest::newRow(name) << record << key << other << equal; };
        row("TipoAvaria read twice", u"TipoAvaria"_s, u"id"_s, u"2.4"_s, true);
        row("TipoAvaria descricao case", u"TipoAvaria"_s, u"descricao"_s, u"\"amassado\""_s, false);
        row("TipoNaoConformidade codigonc", u"TipoNaoConformidade"_s, u"codigonc"_s, u"\"NC-05\""_s, false);
        row("TipoNivelAvaria absent and empty dtadd", u"TipoNivelAvaria"_s, u"dtadd"_s, u"\"\""_s, false);
        row("TipoNivelAvaria absent and 0 id", u"TipoNivelAvaria"_s, u"id"_s, u"null"_s, false);
        row("TipoNivelAvaria read twice", u"TipoNivelAvaria"_s, u"id"_s, u"1"_s, true);
        row("ResponsavelAvaria modalidade", u"ResponsavelAvaria"_s, u"modalidade"_s, u"\"Rodo\""_s, false);
        row("ProdutoCargaSolta sigla", u"ProdutoCargaSolta"_s, u"sigla"_s, u"\"bob\""_s, false);
        row("AvariaCargaSoltas read twice", u"AvariaCargaSoltas"_s, u"qtdcarga"_s, u"140.9"_s, true);
        row("AvariaCargaSoltas product codigo", u"AvariaCargaSoltas"_s, u"produto"_s,
            u"{\"id\":5,\"descricao\":\"Bobina \\\"larga\\\"\",\"sigla\":\"BOB\",\"codigo\":\"BOB-02\"}"_s, false);
    }

    void comparesAndHashes()
    {
        QFETCH(QString, record);
        QFETCH(QString, key);
        QFETCH(QString, other);
        QFETCH(bool, equal);
        const auto [same, sameHash] = ops(record).compare(valid(record), withKey(valid(record), key, other));
        QCOMPARE(same, equal);
        if (equal)
            QVERIFY(sameHash);
    }

    void theScreensNoChoice()
    {
        const TipoNivelAvaria read = TipoNivelAvaria::fromMap(Json::object());
        const TipoNivelAvaria noChoice{0, u""_s, u""_s, u""_s};
        QVERIFY(read != noChoice);
        QCOMPARE(read, TipoNivelAvaria{});
        QCOMPARE(TipoAvaria::fromMap(Json{{"id", 0}, {"descricao", ""}}), (TipoAvaria{0, u""_s}));
        QCOMPARE(
            QSet<TipoNaoConformidade>({TipoNaoConformidade{}, TipoNaoConformidade::fromMap(Json::object())}).size(), 1);
    }

    void avariaUnitWritesEveryKey()
    {
        QCOMPARE(bayDamage().toJson(),
                 u"{\"idblocorecebimento\":null,\"idsubblocorecebimento\":0,\"codigobarraunit\":\"ABCU1234567\","
                 "\"idtipomotivoavaria\":2,\"idresponsavelavaria\":3,\"idnaoconformidadeunit\":4,"
                 "\"mudarPosicao\":false,\"usuario\":\"joana\",\"dtavaria\":\"2026-12-14T10:20:30\","
                 "\"idtipooperacao\":null,\"idviagem\":null,\"idembarque\":null,\"idtiponivelavaria\":null,"
                 "\"observacao\":null}"_s);
        AvariaUnit unitScreen = bayDamage();
        unitScreen.idblocorecebimento = 12;
        unitScreen.mudarPosicao = true;
        unitScreen.idtiponivelavaria = 0;
        unitScreen.observacao = u"canto \"amassado\""_s;
        const Json map = unitScreen.toMap();
        QCOMPARE(map.size(), size_t(14));
        QCOMPARE(wire::dumpText(map.at("idblocorecebimento")), u"12"_s);
        QCOMPARE(wire::dumpText(map.at("mudarPosicao")), u"true"_s);
        QCOMPARE(wire::dumpText(map.at("idtiponivelavaria")), u"0"_s);
        QCOMPARE(wire::dumpText(map.at("observacao")), u"\"canto \\\"amassado\\\"\""_s);
        QCOMPARE(dumped(map).toStdString(), unitScreen.toJson().toStdString());
        QVERIFY(unitScreen.toString().startsWith(u"AvariaUnit(idblocorecebimento: 12, idsubblocorecebimento: 0, "_s));

        QVERIFY(unitScreen != bayDamage());
        AvariaUnit same = bayDamage();
        QCOMPARE(same, bayDamage());
        QCOMPARE(same.hashCode(), bayDamage().hashCode());
        same.idtiponivelavaria = 0; // no value and 0 differ
        QVERIFY(same != bayDamage());
    }

    void cargaSoltaRequest()
    {
        QCOMPARE(cargaSolta().toJson(),
                 u"{\"idvaoOrigem\":12,\"idnaoconformidade\":4,\"idresponsavelavaria\":3,\"idsubvaoorigem\":61,"
                 "\"idvaodestino\":90,\"usuario\":\"joana\",\"dtavaria\":\"2026-12-14T10:20:30\","
                 "\"idsubvaodestino\":91,\"quantidadeavariada\":7,\"idtiponivelavaria\":0}"_s);
        QCOMPARE(cargaSolta().toString(),
                 u"DromikAvariaUnitCargaSolta(idvaoOrigem: 12, idnaoconformidade: 4, idresponsavelavaria: 3, "
                 "idsubvaoorigem: 61, idvaodestino: 90, usuario: joana, dtavaria: 2026-12-14T10:20:30, "
                 "idsubvaodestino: 91, quantidadeavariada: 7, idtiponivelavaria: 0)"_s);
        DromikAvariaUnitCargaSolta other = cargaSolta();
        QCOMPARE(other, cargaSolta());
        QCOMPARE(qHash(other), qHash(cargaSolta()));
        other.quantidadeavariada = 8;
        QVERIFY(other != cargaSolta());
    }
};

QTEST_GUILESS_MAIN(TestAvariaRecords)
#include "tst_avaria_records.moc"
