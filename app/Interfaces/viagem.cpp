#include "viagem.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table viagemTable{
    "Viagem",
    std::tuple{
        field<PlainInteger>(&Viagem::id, "id"),
        field<Text>(&Viagem::dtprevchegada, "dtprevchegada"),
        field<PlainInteger>(&Viagem::qtdvagoes, "qtdvagoes"),
        field<Text>(&Viagem::numviagem, "numviagem"),
        field<AlwaysRead<PlainInteger>>(&Viagem::idmeta, "idmeta"),
        field<Number>(&Viagem::meta, "meta"),
        field<Text>(&Viagem::usuario, "usuario"),
        field<Text>(&Viagem::dtiniciooperacao, "dtiniciooperacao").without(record::Printed | record::Compared),
        field<Text>(&Viagem::dtfinaloperacao, "dtfinaloperacao").without(record::Printed | record::Compared),
        field<PlainInteger>(&Viagem::idmodal, "idmodal"),
        field<PlainInteger>(&Viagem::quantidadeunit, "quantidadeunit"),
        field<PlainInteger>(&Viagem::totalunit, "totalunit"),
        field<AlwaysRead<Text>>(&Viagem::dtentradaportaria, "dtentradaportaria"),
        field<AlwaysRead<Text>>(&Viagem::dtsaidaportaria, "dtsaidaportaria"),
        field<ListOf<Nfxml>>(&Viagem::nfs, "nfxml").printedAs("nfs"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(Viagem, viagemTable)
DROMIK_RECORD_DEFINE_EQUALITY(Viagem, viagemTable)

QString Viagem::toString() const
{
    // The usual form but for ",idmeta: ", which has no blank after its comma. The blank to drop is the one
    // right after everything printed ahead of it, whatever the texts there hold.
    const qsizetype ahead = QStringLiteral("Viagem(id: %1, dtprevchegada: %2, qtdvagoes: %3, numviagem: %4")
                                .arg(QString::number(id), dtprevchegada, QString::number(qtdvagoes), numviagem)
                                .size();
    QString text = record::toText(*this, viagemTable);
    text.remove(ahead + 1, 1);
    return text;
}

} // namespace dromik
