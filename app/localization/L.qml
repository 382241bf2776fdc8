pragma Singleton

import QtQuick
import Dromik

// The screens' three-language texts: L.t("Salvar", "Guardar", "Save"). A binding that calls t() reads
// `idioma`, so every visible text changes at once when the language does.
QtObject {
    readonly property string idioma: SettingsController ? SettingsController.locale : "pt"

    function t(pt: string, es: string, en: string): string {
        return idioma === "es" ? es : idioma === "en" ? en : pt
    }
}
