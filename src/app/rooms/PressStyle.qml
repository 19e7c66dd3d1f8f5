import QtQuick
import QtQuick.Templates as T

// A button of the rooms with press feedback: while held, its label shrinks to
// 0.97 of its size about its centre and fades to 0.85, easing out over
// 0.12 s. The whole button is its hit area.
//
// A button whose game cannot be played yet (`live` false) is drawn the same
// but dimmed to 45 % and takes no hover, press or click, and a screen reader
// hears that it is unavailable.
//   PressStyle { contentItem: Row { … }; onClicked: … }
T.AbstractButton {
    id: control

    property bool live: true

    enabled: live
    opacity: live ? 1 : 0.45
    // Qt passes no disabled state on to a screen reader: the button says it.
    Accessible.description: live ? "" : qsTr("Unavailable")
    hoverEnabled: live
    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    property real pressScale: down ? 0.97 : 1
    property real pressOpacity: down ? 0.85 : 1

    HoverHandler {
        enabled: control.live
        cursorShape: Qt.PointingHandCursor
    }

    // The label (contentItem) and the background both take the feedback, so
    // that a label drawn on a panel shrinks with its panel.
    Binding { target: control.contentItem; property: "scale"; value: control.pressScale; when: control.contentItem !== null }
    Binding { target: control.contentItem; property: "opacity"; value: control.pressOpacity; when: control.contentItem !== null }
    Binding { target: control.background; property: "scale"; value: control.pressScale; when: control.background !== null }
    Binding { target: control.background; property: "opacity"; value: control.pressOpacity; when: control.background !== null }
    Behavior on pressScale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Behavior on pressOpacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
}
