pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.InterrupcaoEmbarque

// Stoppages of loading: trip, hold, level and crane, the hold's state, the cause from the grouped
// catalogue, the time and a remark; INICIAR starts a stoppage on a free hold, FINALIZAR ends the open one.
// Every rule lives in InterrupcaoEmbarqueModel; outcomes come as toasts.
TelaFeature {
    id: screen

    objectName: "InterrupcaoEmbarque"
    titulo: L.t("INTERRUPÇÕES", "INTERRUPCIONES", "INTERRUPTIONS")

    readonly property InterrupcaoEmbarqueModel model: InterrupcaoEmbarqueModel {}

    Component.onCompleted: model.executarCarregarInicial()

    FormCard {
        id: card

        anchors.centerIn: parent
        width: Math.min(parent.width * 0.9, 960)
        height: parent.height * 0.88

        // Loads under way, and the failed first load with its retry.
        Carregamento {
            objectName: "cargaInicial"
            Layout.fillWidth: true
            estado: screen.model.cargaInicial
            outrosCarregando: screen.model.carregandoNavio
        }

        SearchableDropdown {
            objectName: "viagem"
            Layout.fillWidth: true
            label: L.t("Viagem", "Viaje", "Voyage")
            controller: screen.model.viagemDropdown
            enabled: !screen.model.enviando
            labelBackground: card.fundo
        }

        GridLayout {
            id: seletores

            Layout.fillWidth: true
            columns: width >= 600 ? 3 : 1
            columnSpacing: 12
            rowSpacing: 14

            Selecao {
                objectName: "porao"
                label: L.t("Porão", "Bodega", "Hold")
                model: screen.model.numerosPoroes
                prefixo: L.t("Porão ", "Bodega ", "Hold ")
                indiceAtual: screen.model.indicePorao
                onEscolhido: indice => screen.model.escolherPorao(indice)
            }

            Selecao {
                objectName: "nivel"
                label: L.t("Nível", "Nivel", "Level")
                model: [L.t("Porão", "Bodega", "Hold"), L.t("Convés", "Cubierta", "Deck")]
                indiceAtual: screen.model.indiceNivel
                onEscolhido: indice => screen.model.escolherNivel(indice)
            }

            Selecao {
                objectName: "grua"
                label: L.t("Guindaste", "Grúa", "Crane")
                model: screen.model.itensGrua
                prefixo: L.t("Guindaste ", "Grúa ", "Crane ")
                textoZero: L.t("Sem guindaste", "Sin grúa", "No crane")
                indiceAtual: screen.model.indiceGrua
                onEscolhido: indice => screen.model.escolherGrua(indice)
            }
        }

        // The chosen hold's state.
        ProgressBar {
            Layout.fillWidth: true
            visible: screen.model.carregandoBodega
            indeterminate: visible
            Material.accent: AppTheme.color
        }

        FalhaCarregar {
            objectName: "falhaBodega"
            Layout.fillWidth: true
            visible: screen.model.falhaBodega
            onTentar: screen.model.tentarPoraoDeNovo()
        }

        AvisoSemPeriodo {
            objectName: "semPeriodo"
            Layout.fillWidth: true
            visible: screen.model.semPeriodo
            numero: screen.model.numeroPorao
        }

        CartaoFatoAberto {
            objectName: "fatoAberto"
            Layout.fillWidth: true
            visible: screen.model.aberta
            desde: screen.model.abertaDesde
            textoCausa: screen.model.textoCausaAberta
        }

        ListaCausasInterrupcao {
            Layout.fillWidth: true
            itens: screen.model.itensCausas
            busca: screen.model.busca
            enabled: screen.model.livre
            mostrarLista: screen.model.livre
            semResultados: screen.model.semResultados
            labelBackground: card.fundo
            onBuscaAlterada: texto => screen.model.alterarBusca(texto)
            onCausaEscolhida: linha => screen.model.escolherCausa(linha)
        }

        CustomDateTimePicker {
            objectName: "hora"
            Layout.fillWidth: true
            labelDate: screen.model.aberta ? L.t("Término", "Término", "End") : L.t("Início", "Inicio", "Start")
            placeHolder: L.t("Agora", "Ahora", "Now")
            iconPosition: DateTimePickerModel.Left
            selectedDateTime: screen.model.hora
            onEdited: moment => screen.model.alterarHora(moment)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Input {
                id: observacao

                objectName: "observacao"
                Layout.fillWidth: true
                label: L.t("Observação", "Observación", "Remarks")
                hint: label
                maximumLength: 50
                // While a stoppage is open this is its remark, read-only.
                text: screen.model.observacaoExibida
                enabled: screen.model.livre
                labelBackground: card.fundo
                onTextEdited: texto => screen.model.alterarObservacao(texto)

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 8
                    z: -1
                    radius: AppTheme.light.fieldRadius
                    visible: !observacao.enabled
                    color: Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.06) : "#EEEEEE"
                }
            }

            Label {
                Layout.alignment: Qt.AlignRight
                text: observacao.text.length + "/50"
                font.pixelSize: 12
                color: Material.hintTextColor
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            RaisedButton {
                objectName: "iniciar"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: L.t("INICIAR", "INICIAR", "START")
                enabled: screen.model.podeIniciar
                onClicked: screen.model.executarIniciar()
                Accessible.name: text
            }

            RaisedButton {
                objectName: "finalizar"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: L.t("FINALIZAR", "FINALIZAR", "FINISH")
                enabled: screen.model.podeFinalizar
                onClicked: screen.model.executarFinalizar()
                Accessible.name: text
            }
        }
    }

    // "Falha ao carregar os dados." with its retry.
    component FalhaCarregar: RowLayout {
        id: falha

        signal tentar()

        spacing: 8

        Label {
            Layout.fillWidth: true
            text: L.t("Falha ao carregar os dados.", "Error al cargar los datos.", "Failed to load the data.")
            color: Material.theme === Material.Dark ? AppTheme.errorTextDark : AppTheme.errorTextLight
            wrapMode: Text.Wrap
        }

        Button {
            flat: true
            text: L.t("Tentar de novo", "Reintentar", "Try again")
            onClicked: falha.tentar()
            Accessible.name: text
        }
    }

    // A plain drop-down list under an outlined label; it shows its value only when that is one of its items.
    // An item reads `prefixo` and the value, or `textoZero` for the value 0 when one is given.
    component Selecao: FocusScope {
        id: selecao

        property string label
        property var model
        property int indiceAtual: -1
        property string prefixo
        property string textoZero

        signal escolhido(int indice)

        function rotulo(valor: var): string {
            return textoZero.length > 0 && valor === 0 ? textoZero : prefixo + valor
        }

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 48 + rotulo.height / 2
        enabled: !screen.model.enviando
        activeFocusOnTab: true

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: rotulo.height / 2
            radius: AppTheme.light.fieldRadius
            color: "transparent"
            border.width: lista.activeFocus ? 2 : 1
            border.color: !selecao.enabled ? Qt.rgba(0.5, 0.5, 0.5, 0.4)
                        : lista.activeFocus ? AppTheme.accentText
                        : (selecao.Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.38) : Qt.rgba(0, 0, 0, 0.38))
        }

        Rectangle {
            x: 8
            width: rotulo.width + 8
            height: rotulo.height
            color: card.fundo
            Text {
                id: rotulo
                x: 4
                text: selecao.label
                color: selecao.enabled ? AppTheme.accentText : Qt.rgba(0.5, 0.5, 0.5, 0.8)
                font.pixelSize: 12
            }
        }

        ComboBox {
            id: lista

            anchors.fill: parent
            anchors.topMargin: rotulo.height / 2
            focus: true
            flat: true
            model: selecao.model
            currentIndex: selecao.indiceAtual
            displayText: currentIndex >= 0 ? selecao.rotulo(currentValue) : ""
            onActivated: indice => selecao.escolhido(indice)
            Accessible.name: selecao.label

            delegate: MenuItem {
                required property var modelData
                required property int index

                width: ListView.view ? ListView.view.width : implicitWidth
                text: selecao.rotulo(modelData)
                highlighted: lista.highlightedIndex === index
                Accessible.name: text
            }
        }
    }
}
