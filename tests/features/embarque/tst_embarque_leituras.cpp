// The readings of a loading item: who read what, what counts as a new reading by somebody else, the
// warning texts, the server replies recognised and which codes may be taken out.
#include "embarque_leituras_utils.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace dromik::embarque;
using namespace Qt::StringLiterals;

namespace {

// The status defaults to LIDA, so a row below names one only when its unit has to count as loaded
// (EMBARCADA). An empty reader stands for a unit nobody has read.
Unit unit(const QString &codigo, const QString &leu, const QString &status = u"LIDA"_s)
{
    Unit u;
    u.codigobarra = codigo;
    u.leu = leu;
    u.status = status;
    return u;
}

// Joins the entries in the map's own order, so one string comparison checks names, counts and
// order together. An empty map gives an empty string, which is how the tests below say that nobody
// is listed.
QString escrito(const MapaDeLeitores &mapa)
{
    QStringList out;
    for (const auto &[leitor, n] : mapa)
        out << leitor + u'=' + QString::number(n);
    return out.join(u',');
}

// Ana twice (one already loaded), BRUNO, ana in lower case, a unit nobody read, Bruno again.
const QList<Unit> lidas{unit(u"A1"_s, u"Ana"_s), unit(u"A2"_s, u"BRUNO"_s), unit(u"A3"_s, u"Ana"_s, u"EMBARCADA"_s),
                        unit(u"A4"_s, u"ana"_s), unit(u"A5"_s, u""_s),      unit(u"A6"_s, u"BRUNO"_s),
                        unit(u"A7"_s, u"Ana"_s)};

} // namespace

// Makes the list usable as a column type for addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<dromik::Unit>)

class TestEmbarqueLeituras : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ana's two are A1 and A7, since A3 is loaded; BRUNO's are A2 and A6, and ana has A4 alone.
    // Ana leads because A1 is first in the list, not because of the alphabet.
    void readersAreCountedInOrderOfFirstReading()
    {
        // Loaded and unread units never count; readers differing in case are two entries.
        QCOMPARE(escrito(leiturasPorLeitor(lidas)), u"Ana=2,BRUNO=2,ana=1"_s);
        // The user is left out whatever the case of the stored name.
        QCOMPARE(escrito(leiturasDeOutrosUsuarios(lidas, u"ANA"_s)), u"BRUNO=2"_s);
        QCOMPARE(escrito(leitoresParaAvisoDeContinuidade(lidas, u"ana"_s, false)), u"BRUNO=2"_s);
        // The flag empties the result altogether: the same list and user gave BRUNO=2 with false.
        QCOMPARE(escrito(leitoresParaAvisoDeContinuidade(lidas, u"ana"_s, true)), u""_s);
    }

    void newReadingByAnotherUser_data()
    {
        // The list held now comes first and the baseline second. The user is "ana" in each row, so
        // Bruno and Carla are the other readers.
        QTest::addColumn<QList<Unit>>("agora");
        QTest::addColumn<QList<Unit>>("antes");
        QTest::addColumn<bool>("nova");
        const QList<Unit> base{unit(u"A1"_s, u"Bruno"_s)};
        QTest::newRow("nothing new") << base << base << false;
        QTest::newRow("known reading, reader in another case")
            << QList<Unit>{unit(u"A1"_s, u"BRUNO"_s)} << base << false;
        // What makes a reading known is its code together with its reader. The status in the
        // baseline plays no part, so a unit that was loaded there and is merely read now is not
        // reported as new.
        QTest::newRow("known even when the baseline had it loaded")
            << QList<Unit>{unit(u"A1"_s, u"Bruno"_s)} << QList<Unit>{unit(u"A1"_s, u"Bruno"_s, u"EMBARCADA"_s)}
            << false;
        QTest::newRow("same code, another reader") << QList<Unit>{unit(u"A1"_s, u"Carla"_s)} << base << true;
        QTest::newRow("new code by another reader")
            << QList<Unit>{unit(u"A1"_s, u"Bruno"_s), unit(u"A2"_s, u"Carla"_s)} << base << true;
        QTest::newRow("the user's own reading") << QList<Unit>{unit(u"A2"_s, u"ANA"_s)} << base << false;
        QTest::newRow("nobody read it") << QList<Unit>{unit(u"A2"_s, u""_s)} << base << false;
        QTest::newRow("already loaded") << QList<Unit>{unit(u"A2"_s, u"Carla"_s, u"EMBARCADA"_s)} << base << false;
        // With no baseline to compare against, a reading by somebody else counts as new. A caller
        // that has not filled its baseline yet would therefore get a warning.
        QTest::newRow("empty baseline") << QList<Unit>{unit(u"A2"_s, u"Carla"_s)} << QList<Unit>{} << true;
    }

    void newReadingByAnotherUser()
    {
        QFETCH(QList<Unit>, agora);
        QFETCH(QList<Unit>, antes);
        QFETCH(bool, nova);
        QCOMPARE(temLeituraNovaDeOutroUsuario(agora, antes, u"ana"_s), nova);
    }

    void warningTexts_data()
    {
        // The total of 12 is an argument of its own and is not summed from the units: the first
        // row names 2 + 2 + 1 = 5 readings and still says 12.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QList<Unit>>("units");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pt") << u"pt"_s << lidas
                            << u"Total 12 units, lidas por Ana: 2 / lidas por BRUNO: 2 / lidas por ana: 1. "
                               "Ajuste corretamente a quantidade lida antes de concluir"_s;
        QTest::newRow("es") << u"es"_s << lidas.mid(0, 2)
                            << u"Total 12 units, leídas por Ana: 1 / leídas por BRUNO: 1. "
                               "Ajuste correctamente la cantidad leída antes de concluir"_s;
        QTest::newRow("en") << u"en"_s << lidas.mid(1, 1)
                            << u"Total 12 units, read by BRUNO: 1. Adjust the read quantity correctly before "
                               "finishing"_s;
        // With no reader to name, the list between the comma and the full stop is simply empty;
        // the surrounding sentence is kept as it is.
        QTest::newRow("nobody") << u"pt"_s << QList<Unit>{unit(u"A5"_s, u""_s)}
                                << u"Total 12 units, . Ajuste corretamente a quantidade lida antes de concluir"_s;
    }

    void warningTexts()
    {
        QFETCH(QString, idioma);
        QFETCH(QList<Unit>, units);
        QFETCH(QString, texto);
        QCOMPARE(mensagemConcorrenciaLeitura(idioma, 12, units), texto);
    }

    void serverRepliesAreRecognisedAsTheyStand()
    {
        QVERIFY(ehSequenciaFinalizada(u"Sequência já finalizada pelo usuário X"_s));
        // A reply opening with "Erro: " is not taken for a finished sequence, although it holds
        // the words "Sequência já finalizada".
        QVERIFY(!ehSequenciaFinalizada(u"Erro: Sequência já finalizada"_s));
        QVERIFY(pedeRemoverLeituraAntiga(u"Unit atrelada a uma sequência excluída (12)"_s));
        QVERIFY(pedeRemoverLeituraAntiga(u"Unit atrelada a uma sequência removida do embarque"_s));
        // The match is sensitive to case. Two endings are accepted above, "excluída" and "removida
        // do embarque", but a lower-case "unit" at the start is not recognised.
        QVERIFY(!pedeRemoverLeituraAntiga(u"unit atrelada a uma sequência excluída"_s));
        // The server's reply is quoted untouched, in its own language, and only the question on
        // the second line follows the user's language.
        QCOMPARE(perguntaRemoverLeituraAntiga(u"es"_s, u"Unit atrelada a uma sequência excluída"_s),
                 u"Unit atrelada a uma sequência excluída\n¿Desea quitar esta unit de esa secuencia para leerla "
                 "en la actual?"_s);
        QCOMPARE(perguntaRemoverLeituraAntiga(u"pt"_s, u"R"_s),
                 u"R\nDeseja remover essa unit da sequência para ler na atual?"_s);
    }

    void whichCodesMayBeTakenOut_data()
    {
        // The codes listed are looked up in lidas, where A3 is the loaded unit. Once the item is
        // loaded, one listed code that is not a loaded unit is enough to offer the removal; Z9,
        // found nowhere in the list, counts as such a code.
        QTest::addColumn<bool>("itemEmbarcado");
        QTest::addColumn<QStringList>("listados");
        QTest::addColumn<bool>("mostrar");
        QTest::newRow("nothing listed") << false << QStringList{} << false;
        QTest::newRow("nothing listed, item loaded") << true << QStringList{} << false;
        QTest::newRow("item not loaded: any code") << false << QStringList{u"A3"_s} << true;
        QTest::newRow("item loaded: only loaded units") << true << QStringList{u"A3"_s} << false;
        QTest::newRow("item loaded: one code not loaded") << true << QStringList{u"A3"_s, u"A1"_s} << true;
        QTest::newRow("item loaded: an unknown code") << true << QStringList{u"Z9"_s} << true;
    }

    void whichCodesMayBeTakenOut()
    {
        QFETCH(bool, itemEmbarcado);
        QFETCH(QStringList, listados);
        QFETCH(bool, mostrar);
        QCOMPARE(mostrarLimpar(itemEmbarcado, lidas, listados), mostrar);
        // The check for a single code has no item flag: A3 is refused because the unit itself is
        // loaded, in each row.
        QVERIFY(!podeLimparUnit(u"A3"_s, lidas));
        QVERIFY(podeLimparUnit(u"A1"_s, lidas));
    }

    void takenOutCodesLeaveTheListInOrder()
    {
        // A1 stands twice with different readers. Removal goes by code alone, so both entries
        // leave and the rest keep their order.
        const QList<Unit> units{unit(u"A1"_s, u"x"_s), unit(u"A2"_s, u"x"_s), unit(u"A1"_s, u"y"_s),
                                unit(u"A3"_s, u"x"_s)};
        QStringList codigos;
        for (const Unit &u : semUnitsLimpas(units, {u"A1"_s}))
            codigos << u.codigobarra;
        QCOMPARE(codigos, (QStringList{u"A2"_s, u"A3"_s}));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEmbarqueLeituras)
#include "tst_embarque_leituras.moc"
