/*
 * Turns server records into the EntradaDropdown values that a drop-down lists, one overload per
 * record type plus a variant for blocks and one for plain numbers. DropdownBusca compares the key
 * set here with the keys of freshly loaded entries to find the current choice again, and its local
 * filter looks for the search text in textoFiltro. The functions keep no state: they read the
 * record, and two helpers format the ISO date texts for the subtitles.
 */
#include "descricao_padrao.h"

#include "Interfaces/bloco.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/equipamento.h"
#include "Interfaces/lote.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/nfmanual.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/produto.h"
#include "Interfaces/sub_vao_model.h"
#include "Interfaces/viagem.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "localization/tr3.h"
#include "utils/iso_date_time.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The invoice lists show the XML send date; a text that is no date-time is shown as it came.
QString dataEnvio(const QString &iso)
{
    if (iso.isEmpty())
        return {};
    const std::optional<IsoDateTime> data = IsoDateTime::parse(iso);
    // Formatted without the toLocalTime() step that chegadaPrevista takes, so the two helpers are
    // not interchangeable.
    return data ? data->toQDateTime().toString(u"dd/MM/yyyy - HH:mm"_s) : iso;
}

// A trip without an expected arrival shows the first day of year one.
QString chegadaPrevista(const QString &iso)
{
    // The fallback replaces only an empty text and then takes the same path as a real date; a text
    // that does not parse comes back unchanged.
    const std::optional<IsoDateTime> data = IsoDateTime::parse(iso.isEmpty() ? u"0001-01-01T00:00:00"_s : iso);
    return data ? data->toQDateTime().toLocalTime().toString(u"dd/MM/yyyy - HH:mm"_s) : iso;
}

} // namespace

EntradaDropdown descrever(const Bloco &bloco)
{
    EntradaDropdown entrada;
    // The key is the whole JSON, compared as text: a reloaded block whose JSON differs no longer
    // matches the current choice, which then keeps its earlier data.
    entrada.chave = bloco.toJson();
    entrada.titulo = bloco.nome;
    // Choosing a "vazia" entry still stores it and runs the owner's handler with it, but the list
    // behind the chosen-value delegate stays empty.
    entrada.vazia = bloco.id == 0;
    entrada.textoFiltro = bloco.nome;
    return entrada;
}

EntradaDropdown descreverComStatus(const Bloco &bloco)
{
    EntradaDropdown entrada = descrever(bloco);
    entrada.subtitulo = bloco.descricaostatusoperacao;
    entrada.textoFiltro = bloco.toString(); // the whole record searched
    return entrada;
}

EntradaDropdown descrever(const ClienteNotaPendente &cliente)
{
    // Sets no filter text, so the search has to be applied by the loader; the local filter looks
    // at nothing else.
    return EntradaDropdown{.chave = QString::number(cliente.id), .titulo = cliente.nome, .vazia = cliente.id == 0};
}

EntradaDropdown descrever(const EmbarqueOperacao &embarque)
{
    EntradaDropdown entrada;
    entrada.chave = embarque.toJson();
    // With id 0 both texts stay unset; otherwise the separator and the label would show with
    // nothing around them.
    if (embarque.id != 0) {
        entrada.titulo = embarque.nomenavio + u" - "_s + embarque.numeroviagem;
        entrada.subtitulo = tr3(u"Viagem: "_s, u"Viaje: "_s, u"Voyage: "_s) + embarque.documento;
    }
    entrada.textoFiltro = embarque.toString();
    return entrada;
}

EntradaDropdown descrever(const Equipamento &equipamento)
{
    EntradaDropdown entrada;
    entrada.chave = equipamento.toJson();
    entrada.titulo = equipamento.id != 0 ? equipamento.descricao : QString();
    entrada.textoFiltro = equipamento.toString();
    return entrada;
}

EntradaDropdown descrever(const Lote &lote)
{
    EntradaDropdown entrada;
    entrada.chave = lote.toJson();
    entrada.titulo = lote.descricao;
    // Two lines: product "Soja", block "A1" and 12 free positions give "Soja - A1" above "Posições
    // Livres: 12" in Portuguese.
    entrada.subtitulo = lote.descricaoproduto + u" - "_s + lote.nomebloco + u'\n'
        + tr3(u"Posições Livres: "_s, u"Posiciones Libres: "_s, u"Free Positions: "_s)
        + QString::number(lote.posicoesLivres());
    entrada.vazia = lote.id == 0;
    entrada.textoFiltro = lote.toString();
    return entrada;
}

EntradaDropdown descrever(const ModalModel &modal)
{
    EntradaDropdown entrada;
    entrada.chave = modal.toJson();
    entrada.titulo = modal.descricao;
    entrada.vazia = modal.id == 0;
    entrada.textoFiltro = modal.toString();
    return entrada;
}

EntradaDropdown descrever(const Nfxml &nf)
{
    EntradaDropdown entrada;
    entrada.chave = nf.toJson();
    entrada.titulo = nf.placaValida();
    entrada.subtitulo = dataEnvio(nf.dtenvioxml);
    entrada.vazia = nf.id == 0;
    return entrada; // searched by the server: no filter text
}

EntradaDropdown descrever(const PlacaNotaPendente &placa)
{
    // The plate is its own key, so two entries with the same plate count as the same choice.
    return EntradaDropdown{.chave = placa.placa, .titulo = placa.placa};
}

EntradaDropdown descrever(const PlacasSemirreboqueEmbarque &placa)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(placa.id);
    entrada.vazia = placa.id == 0;
    entrada.titulo = placa.placaveiculo;
    // The dash depends on the terminal: "Truck" with "T1" gives "Truck - T1", while an empty
    // terminal leaves "Truck" and two spaces.
    entrada.subtitulo
        = placa.tipoveiculo + u' ' + (placa.terminal.isEmpty() ? QString() : u"-"_s) + u' ' + placa.terminal;
    return entrada;
}

EntradaDropdown descrever(const Produto &produto)
{
    EntradaDropdown entrada;
    entrada.chave = produto.toJson();
    entrada.titulo = produto.descricao;
    entrada.subtitulo = produto.sigla + u" - "_s + produto.codigo;
    entrada.vazia = produto.id == 0;
    entrada.textoFiltro = produto.toString();
    return entrada;
}

EntradaDropdown descrever(const SubVaoModel &subVao)
{
    EntradaDropdown entrada;
    entrada.chave = subVao.toJson();
    entrada.titulo = subVao.nome;
    entrada.vazia = subVao.id == 0;
    entrada.textoFiltro = subVao.nome;
    return entrada;
}

EntradaDropdown descrever(const Viagem &viagem)
{
    EntradaDropdown entrada;
    entrada.chave = viagem.toJson();
    entrada.titulo = viagem.numviagem;
    entrada.subtitulo = chegadaPrevista(viagem.dtprevchegada);
    entrada.vazia = viagem.id == 0;
    // Must follow the subtitle: the arrival is searched as displayed, so typing "25/12" finds a
    // trip shown with "25/12/2024 - 08:00".
    entrada.textoFiltro = viagem.numviagem + u' ' + entrada.subtitulo;
    return entrada;
}

EntradaDropdown descrever(const ViagemOperacaoSimplificada &viagem)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(viagem.id); // a trip is the same trip by its id
    entrada.titulo = viagem.descricaonavio + u" - "_s + viagem.numero;
    entrada.textoFiltro = entrada.titulo;
    entrada.vazia = viagem.id == 0;
    return entrada;
}

EntradaDropdown descrever(qint64 numero)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(numero);
    entrada.titulo = QString::number(numero);
    // Zero is still listed with the title "0"; only this flag marks it as no choice.
    entrada.vazia = numero == 0;
    entrada.textoFiltro = entrada.titulo;
    return entrada;
}

} // namespace dromik
