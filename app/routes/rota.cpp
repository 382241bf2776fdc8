/*
 * Keeps one table of the program's screens and answers from it: which screens there are, what one
 * is called in the current language, and which ones a login may open. The `code` of an entry ties
 * these together, as it is compared with a grant's `chave` in rotasPermitidas and with the
 * argument of getLocalizedRouteName. recursos turns the entries into Rota values, with paginaDe
 * making the QML address, and rotasPermitidas filters that list. The table does not change once
 * built, so answers vary only with the login data, the system id and the language.
 */
#include "rota.h"

#include "class/login_completo_v3.h"
#include "localization/app_localizations.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// One row of the table. Rows are filled by position and every field is a QString, so two swapped
// values, or one left out in the middle, still compile and put texts in the wrong fields. A field
// added anywhere but at the end needs every row changed.
struct Entrada {
    // The key of the row, different in each. A grant must carry exactly this text for the screen
    // to be allowed, so changing it here takes the screen away from logins that carry the old one.
    // It does not tell the folder: "tela-paralisacao" is in tally and "tela-pelnor" in estufagem.
    QString code;
    QString tela; // the screen's QML file in its feature folder: "<feature>/<Type>" (app/features/<feature>/<Type>.qml)
    QString icon;
    // Empty in rows that name no style.
    QString iconStyle;
    // The name recursos gives the route, whatever the language. It can differ from `pt`
    // ("Interrupciones" against "Interrupções"), so neither can replace the other. Several rows
    // share one, such as "Recebimento", so it does not identify a screen.
    QString nome;
    // The first of the three titles getLocalizedRouteName chooses from, and the one used for a
    // language that is neither "es" nor "en".
    QString pt;
    QString es;
    QString en;
};

// The order of the rows matters: recursos and rotasPermitidas hand the routes out in it.
const QList<Entrada> &tabela()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. C++ guarantees that simultaneous first calls build it once.
    static const QList<Entrada> entradas{
        {u"tela-menu"_s, u"menu/Menu"_s, u"menu"_s, u""_s, u"Menu"_s, u"MENU"_s, u"MENÚ"_s, u"MENU"_s},
        // The icon font has no bar-code reader; its code scanner is the nearest glyph.
        {u"tela-recebimento-automatico"_s, u"recebimento/RecebimentoAutomatico"_s, u"qr_code_scanner"_s, u""_s,
         u"Recebimento Automático"_s, u"Recebimento Automático"_s, u"Recepción Automática"_s, u"Automatic Receipt"_s},
        {u"tela-recebimento"_s, u"recebimento/Recebimento"_s, u"input"_s, u""_s, u"Recebimento"_s, u"Recebimento"_s,
         u"Recepción"_s, u"Receipt"_s},
        {u"tela-recebimento-planejado"_s, u"recebimento/RecebimentoPlanejado"_s, u"input"_s, u""_s, u"Recebimento"_s,
         u"Recebimento"_s, u"Recepción"_s, u"Receipt"_s},
        {u"tela-recebimento-vao"_s, u"recebimento/RecebimentoSubBloco"_s, u"input"_s, u""_s, u"Recebimento"_s,
         u"Recebimento"_s, u"Recepción"_s, u"Receipt"_s},
        {u"tela-recebimento-carga-solta"_s, u"recebimento/RecebimentoCargaSolta"_s, u"input"_s, u""_s,
         u"Recebimento Carga Solta"_s, u"Recebimento Carga Solta"_s, u"Recepción Carga Suelta"_s,
         u"Loose Cargo Receipt"_s},
        {u"tela-devolucao"_s, u"devolucao/Devolucao"_s, u"local_shipping"_s, u"outlined"_s, u"Devolução"_s,
         u"Devolução"_s, u"Devolución"_s, u"Return"_s},
        {u"tela-devolucao-vao"_s, u"devolucao/DevolucaoSubBloco"_s, u"local_shipping"_s, u"outlined"_s, u"Devolução"_s,
         u"Devolução"_s, u"Devolución"_s, u"Return"_s},
        {u"tela-embarque"_s, u"embarque/Embarque"_s, u"directions_boat"_s, u"outlined"_s, u"Embarque"_s, u"Embarque"_s,
         u"Embarque"_s, u"Shipment"_s},
        {u"tela-embarque-vao"_s, u"embarque/EmbarqueSubBloco"_s, u"directions_boat"_s, u"outlined"_s, u"Embarque"_s,
         u"Embarque"_s, u"Embarque"_s, u"Shipment"_s},
        {u"tela-avaria"_s, u"avaria/Avaria"_s, u"warning_amber"_s, u"outlined"_s, u"Avaria"_s, u"Avaria"_s, u"Avería"_s,
         u"Damage"_s},
        {u"tela-avaria-vao"_s, u"avaria/AvariaSubBloco"_s, u"warning_amber"_s, u"outlined"_s, u"Avaria"_s, u"Avaria"_s,
         u"Avería"_s, u"Damage"_s},
        {u"tela-estorno"_s, u"estorno/Estorno"_s, u"autorenew"_s, u""_s, u"Estorno e Coleta de Sobra"_s,
         u"Estorno e Coleta de Sobra"_s, u"Reversión y Recolección de Sobrantes"_s,
         u"Reversal and Leftover Collection"_s},
        {u"tela-estorno-vao"_s, u"estorno/EstornoColetaSubBloco"_s, u"autorenew"_s, u""_s,
         u"Estorno e Coleta de Sobra"_s, u"Estorno e Coleta de Sobra"_s, u"Reversión y Recolección de Sobrantes"_s,
         u"Reversal and Leftover Collection"_s},
        {u"tela-movimentacao"_s, u"movimentacao/Movimentacao"_s, u"swap_horiz"_s, u""_s, u"Movimentação"_s,
         u"Movimentação"_s, u"Movimiento"_s, u"Movement"_s},
        {u"tela-movimentacao-vao"_s, u"movimentacao/MovimentacaoSubBloco"_s, u"swap_horiz"_s, u""_s, u"Movimentação"_s,
         u"Movimentação"_s, u"Movimiento"_s, u"Movement"_s},
        {u"tela-mao-de-obra"_s, u"mao_de_obra/MaoDeObra"_s, u"engineering"_s, u""_s, u"Mão de Obra"_s, u"Mão de Obra"_s,
         u"Mano de Obra"_s, u"Labor"_s},
        {u"tela-tally"_s, u"tally/Tally"_s, u"train"_s, u"outlined"_s, u"Tally"_s, u"Tally"_s, u"Tally"_s, u"Tally"_s},
        {u"tela-estufagem"_s, u"estufagem/Estufagem"_s, u"add_box"_s, u""_s, u"Estufagem"_s, u"Estufagem"_s,
         u"Consolidado"_s, u"Stuffing"_s},
        {u"tela-paralisacao"_s, u"tally/ParalisacaoTela"_s, u"local_shipping"_s, u"rounded"_s, u"Paralisação"_s,
         u"Paralisação"_s, u"Interrupción de Operación"_s, u"Stoppage"_s},
        {u"tela-recebimento-massa-unitario"_s, u"recebimento/RecebimentoEscolha"_s, u"input"_s, u""_s, u"Recebimento"_s,
         u"Recebimento"_s, u"Recepción"_s, u"Receipt"_s},
        {u"tela-produtividade"_s, u"produtividade/Produtividade"_s, u"bar_chart"_s, u""_s, u"Produtividade"_s,
         u"Produtividade"_s, u"Productividad"_s, u"Productivity"_s},
        {u"tela-pelnor"_s, u"estufagem/Pelnor"_s, u"texture"_s, u""_s, u"Saida Pelnor"_s, u"Saida Pelnor"_s,
         u"Salida Pelnor"_s, u"Pelnor Output"_s},
        {u"tela-transferencia-container"_s, u"estufagem/Transferencia"_s, u"move_down"_s, u""_s,
         u"Transferencia Container"_s, u"Transferencia Container"_s, u"Transferencia de Contenedor"_s,
         u"Container Transfer"_s},
        {u"tela-inventario"_s, u"inventario/Inventario"_s, u"warehouse"_s, u"sharp"_s, u"Inventário"_s, u"Inventário"_s,
         u"Inventario"_s, u"Inventory"_s},
        {u"tela-movimentacao-massa"_s, u"movimentacao/MovimentacaoEmMassa"_s, u"swap_horiz"_s, u""_s,
         u"Movimentação em Massa"_s, u"Movimentação em Massa"_s, u"Movimiento en Masa"_s, u"Mass Movement"_s},
        {u"tela-avaria-carga-solta"_s, u"avaria/AvariaCargaSolta"_s, u"warning_amber"_s, u"outlined"_s,
         u"Avaria Carga Solta"_s, u"Avaria Carga Solta"_s, u"Avería Carga Suelta"_s, u"Loose Cargo Damage"_s},
        {u"tela-controle-gate"_s, u"gate/ControleGate"_s, u"swap_calls"_s, u""_s, u"Controle de Gate"_s,
         u"Controle de Gate"_s, u"Control de Gate"_s, u"Gate Control"_s},
        {u"tela-movimentacao-carga-solta"_s, u"movimentacao/MovimentacaoCargaSolta"_s, u"account_tree"_s, u""_s,
         u"Movimentação Carga Solta"_s, u"Movimentação Carga Solta"_s, u"Movimiento Carga Suelta"_s,
         u"Loose Cargo Movement"_s},
        {u"tela-devolucao-carga-solta"_s, u"devolucao/DevolucaoCargaSolta"_s, u"assignment_return"_s, u"rounded"_s,
         u"Devolução Carga Solta"_s, u"Devolução Carga Solta"_s, u"Devolución Carga Suelta"_s, u"Loose Cargo Return"_s},
        {u"tela-embarque-carga-solta"_s, u"embarque/EmbarqueCargaSolta"_s, u"swap_horiz"_s, u""_s,
         u"Embarque Carga Solta"_s, u"Embarque Carga Solta"_s, u"Embarque Carga Suelta"_s, u"Loose Cargo Shipment"_s},
        {u"tela-embarque-terno"_s, u"embarque/EmbarqueTerno"_s, u"directions_boat"_s, u"outlined"_s,
         u"Embarque Terno"_s, u"Embarque Terno"_s, u"Embarque Cuadrilla"_s, u"Shift Shipment"_s},
        {u"tela-inventario-bloco-quadra"_s, u"inventario/InventarioQuadra"_s, u"inventory"_s, u""_s, u"Inventário"_s,
         u"Inventário"_s, u"Inventario"_s, u"Inventory"_s},
        {u"tela-gate"_s, u"gate/Gate"_s, u"swap_vert_circle"_s, u"outlined"_s, u"Gate In/Out"_s, u"Gate In/Out"_s,
         u"Gate In/Out"_s, u"Gate In/Out"_s},
        {u"tela-gate-rodoviario-ferroviario"_s, u"gate/NovoGate"_s, u"swap_vert_circle"_s, u"outlined"_s,
         u"Gate In/Out"_s, u"Gate In/Out"_s, u"Gate In/Out"_s, u"Gate In/Out"_s},
        {u"tela-embarque-manual"_s, u"embarque/EmbarqueManual"_s, u"directions_boat"_s, u"outlined"_s, u"Embarque"_s,
         u"Embarque"_s, u"Embarque"_s, u"Shipment"_s},
        {u"tela-recebimento-lote"_s, u"recebimento/RecebimentoBrask"_s, u"border_all"_s, u"rounded"_s, u"Recebimento"_s,
         u"Recebimento"_s, u"Recepción"_s, u"Receipt"_s},
        {u"tela-estorno-automatico"_s, u"estorno/EstornoBrask"_s, u"autorenew"_s, u""_s, u"Estorno"_s, u"Estorno"_s,
         u"Reversión"_s, u"Reversal"_s},
        {u"tela-movimentacao-lote"_s, u"movimentacao/MovimentacaoBrask"_s, u"swap_horiz"_s, u""_s, u"Movimentação"_s,
         u"Movimentação"_s, u"Movimiento"_s, u"Movement"_s},
        {u"tela-gerar-ticket-carga-solta"_s, u"despacho/TicketCargaSolta"_s, u"receipt_long"_s, u""_s,
         u"Ticket Carga Solta"_s, u"Ticket Carga Solta"_s, u"Ticket Carga Suelta"_s, u"Loose Cargo Ticket"_s},
        {u"tela-tally-multiencoste"_s, u"tally/TallyMultiencoste"_s, u"train"_s, u"outlined"_s, u"Tally Multiencoste"_s,
         u"Tally Multiencoste"_s, u"Tally Multi-atraque"_s, u"Multi-berth Tally"_s},
        {u"tela-saida-importacao-subbloco"_s, u"movimentacao/SaidaImportacaoSubBloco"_s, u"import_export"_s, u""_s,
         u"Saída Importação"_s, u"Saída Importação"_s, u"Salida Importación"_s, u"Import Output"_s},
        {u"tela-desembarque-carga-solta"_s, u"movimentacao/DesembarqueCargaSolta"_s, u"directions_boat"_s,
         u"outlined"_s, u"Desembarque Carga Solta"_s, u"Desembarque Carga Solta"_s, u"Desembarque Carga Suelta"_s,
         u"General Cargo Discharge"_s},
        {u"tela-consolidacao"_s, u"consolidacao/ConsolidacaoScreen"_s, u"layers"_s, u""_s, u"Consolidação"_s,
         u"Consolidado"_s, u"Consolidado"_s, u"Consolidated"_s},
        {u"tela-consolidacao-unificada"_s, u"consolidacao/ConsolidacaoUnificadaScreen"_s, u"fact_check"_s, u""_s,
         u"Consolidacao Unificada"_s, u"Consolidação Unificada"_s, u"Consolidación Unificada"_s,
         u"Unified Consolidation"_s},
        {u"tela-validar-consolidacao"_s, u"consolidacao/ValidarConsolidacaoScreen"_s, u"check_box"_s, u""_s,
         u"Validar Consolidação"_s, u"Validar Consolidação"_s, u"Validar Consolidado"_s, u"Validate Consolidation"_s},
        {u"tela-interrupcao-embarque"_s, u"interrupcao_embarque/InterrupcaoEmbarque"_s, u"timer_off"_s, u"outlined"_s,
         u"Interrupciones"_s, u"Interrupções"_s, u"Interrupciones"_s, u"Interruptions"_s},
        {u"tela-despacho-vao"_s, u"despacho/Despacho"_s, u"local_shipping"_s, u""_s, u"Despacho"_s, u"Despacho"_s,
         u"Despacho"_s, u"Dispatch"_s},
        {u"tela-despachos-turno"_s, u"despacho/DespachosTurno"_s, u"receipt_long"_s, u""_s, u"Despachos del turno"_s,
         u"Despachos do turno"_s, u"Despachos del turno"_s, u"Shift dispatches"_s},
    };
    return entradas;
}

} // namespace

// Turns the folder into a module name by capitalising each part between underscores and joining
// them, and keeps the type as written: "mao_de_obra/MaoDeObra" gives
// "qrc:/Dromik/MaoDeObra/MaoDeObra.qml", and "tally/ParalisacaoTela" gives
// "qrc:/Dromik/Tally/ParalisacaoTela.qml". The result has to match the module's resource path
// letter for letter, since resource paths are case-sensitive.
QUrl paginaDe(const QString &tela)
{
    QString modulo;
    // Empty parts are skipped because front() needs at least one character; a doubled or leading
    // underscore therefore leaves no trace in the module name.
    for (const QString &parte : tela.section(u'/', 0, 0).split(u'_', Qt::SkipEmptyParts))
        modulo += parte.front().toUpper() + parte.mid(1);
    return QUrl(u"qrc:/Dromik/"_s + modulo + u'/' + tela.section(u'/', 1) + u".qml"_s);
}

QString Rota::toString() const
{
    // The style follows the icon in parentheses only when there is one: "icon: warning_amber
    // (outlined))" against "icon: menu)", where the last parenthesis closes "Route(". The inner
    // parentheses around the choice are needed, as + binds tighter than ?:.
    return u"Route(nome: "_s + nome + u", tela: "_s + tela.toString() + u", code: "_s + code + u", icon: "_s + icon
        + (iconStyle.isEmpty() ? QString() : u" ("_s + iconStyle + u')') + u')';
}

// Routes that compare equal must hash equal, so a field that equality ignores must not be mixed in
// here. The order of the fields also counts in the result, though it may change as long as no hash
// is stored.
size_t qHash(const Rota &rota, size_t seed) noexcept
{
    return qHashMulti(seed, rota.nome, rota.tela, rota.code, rota.icon, rota.iconStyle);
}

// Builds a new list at each call, one route per row, so a caller may change its copy without
// touching the table. The titles in the three languages are not carried over; they are looked up
// by code through getLocalizedRouteName.
QList<Rota> recursos()
{
    QList<Rota> rotas;
    rotas.reserve(tabela().size());
    for (const Entrada &e : tabela())
        rotas.push_back(
            Rota{.nome = e.nome, .tela = paginaDe(e.tela), .icon = e.icon, .iconStyle = e.iconStyle, .code = e.code});
    return rotas;
}

// Searches the rows from the top for the code. "tela-mao-de-obra" gives "Mano de Obra" in "es",
// "Labor" in "en" and "Mão de Obra" in any other language.
QString getLocalizedRouteName(const QString &code)
{
    // Read at each call, so a title fetched before a change of language stays in the old one until
    // it is asked for again.
    const QString idioma = idiomaAtual();
    for (const Entrada &e : tabela()) {
        if (e.code == code)
            return idioma == u"es" ? e.es : idioma == u"en" ? e.en : e.pt;
    }
    // An unknown code comes back unchanged, which gives the caller something to show instead of an
    // empty title.
    return code;
}

// Keeps the routes whose code the chosen system grants. Walking the table rather than the grants
// settles three cases: the result follows the table's order, a grant listed twice gives one route,
// and a grant without a row is ignored. With grants "tela-tally", "tela-menu" and "tela-tally",
// the result is the menu and then the tally.
QList<Rota> rotasPermitidas(const LoginCompletoV3 &dados, qint64 idSistema)
{
    for (const Sistema &sistema : dados.usuario.sistemas) {
        if (sistema.idsistema != idSistema)
            continue;
        QList<Rota> permitidas;
        for (const Rota &rota : recursos()) {
            // True at the first grant that matches; a system without grants gives false for every
            // route, and so an empty list.
            const bool concedida = std::any_of(sistema.recursos.cbegin(), sistema.recursos.cend(),
                                               [&rota](const Recurso &r) { return r.chave == rota.code; });
            if (concedida)
                permitidas.push_back(rota);
        }
        return permitidas; // only the first system with this id counts
    }
    // No system has this id. The caller cannot tell this from a system that grants none of the
    // screens, as both give an empty list.
    return {};
}

} // namespace dromik
