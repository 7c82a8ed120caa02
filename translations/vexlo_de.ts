<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutModel</name>
    <message>
        <source>Export Diagnostics</source>
        <translation>Diagnose exportieren</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
</context>
<context>
    <name>AboutPane</name>
    <message>
        <source>Support</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Send diagnostics</source>
        <translation>Diagnose senden</translation>
    </message>
    <message>
        <source>Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail to vexlo@ombrel.com. Cookies and link tokens are left out.</source>
        <translation>Speichert eine .zip mit dem Protokoll von Vexlo und einer Übersicht der Einstellungen – zum Anhängen an eine E-Mail an vexlo@ombrel.com. Cookies und Link-Tokens bleiben draußen.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnose exportieren</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Updates automatisch laden</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <translation>Zuletzt geprüft: %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. Their source code is available under “Open Source”.</source>
        <translation>Vexlo führt aria2 (GPLv2), yt-dlp (Unlicense) und FFmpeg (LGPL/GPL) als eigene Programme aus. Ihren Quellcode findest du unter „Open Source“.</translation>
    </message>
</context>
<context>
    <name>ActiveTasksCard</name>
    <message>
        <source>ACTIVE TASKS</source>
        <translation>AKTIVE DOWNLOADS</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation>LÄDT</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>WARTET</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSIERT</translation>
    </message>
    <message>
        <source>SEEDING</source>
        <translation>SEEDET</translation>
    </message>
    <message>
        <source>Active downloads</source>
        <translation>Aktive Downloads</translation>
    </message>
    <message numerus="yes">
        <source>Show all %n active downloads</source>
        <translation>
            <numerusform>%n aktiven Download anzeigen</numerusform>
            <numerusform>Alle %n aktiven Downloads anzeigen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddDownloadModel</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message numerus="yes">
        <source>Download %n Links</source>
        <translation>
            <numerusform>%n Link herunterladen</numerusform>
            <numerusform>%n Links herunterladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Playlist · 1 Video</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n Video</numerusform>
            <numerusform>Playlist · %n Videos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddWindow</name>
    <message>
        <source>Choose .torrent File…</source>
        <translation>.torrent-Datei wählen…</translation>
    </message>
    <message>
        <source>Torrent files (*.torrent)</source>
        <translation>Torrent-Dateien (*.torrent)</translation>
    </message>
    <message>
        <source>Metalink files (*.metalink *.meta4)</source>
        <translation>Metalink-Dateien (*.metalink *.meta4)</translation>
    </message>
    <message>
        <source>Paste links (one per line)</source>
        <translation>Links einfügen (einer pro Zeile)</translation>
    </message>
    <message>
        <source>Batch tip: photo_[01-50].jpg expands to 50 links.</source>
        <translation>Tipp: photo_[01-50].jpg wird zu 50 Links.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>No valid links yet</source>
        <translation>Noch keine gültigen Links</translation>
    </message>
    <message>
        <source>Force video mode</source>
        <translation>Als Video laden</translation>
    </message>
    <message>
        <source>Use yt-dlp for sites not on the built-in list (1,800+ sites supported)</source>
        <translation>yt-dlp auch für Seiten außerhalb der eingebauten Liste nutzen (über 1.800 Seiten)</translation>
    </message>
    <message>
        <source>Add paused</source>
        <translation>Pausiert hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Aria2Engine</name>
    <message>
        <source>aria2 RPC is not responding</source>
        <translation>aria2-RPC antwortet nicht</translation>
    </message>
    <message>
        <source>aria2 RPC is not responding: %1</source>
        <translation>aria2-RPC antwortet nicht: %1</translation>
    </message>
    <message>
        <source>aria2 could not start (exit code %1)</source>
        <translation>aria2 konnte nicht starten (Exit-Code %1)</translation>
    </message>
    <message>
        <source>aria2 could not start: %1</source>
        <translation>aria2 konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>aria2 is not running</source>
        <translation>aria2 läuft nicht</translation>
    </message>
    <message>
        <source>aria2c is missing from the app</source>
        <translation>aria2c fehlt in der App</translation>
    </message>
    <message>
        <source>Invalid RPC response</source>
        <translation>Ungültige RPC-Antwort</translation>
    </message>
    <message>
        <source>RPC error</source>
        <translation>RPC-Fehler</translation>
    </message>
    <message>
        <source>addUri: invalid response</source>
        <translation>addUri: ungültige Antwort</translation>
    </message>
    <message>
        <source>addTorrent: invalid response</source>
        <translation>addTorrent: ungültige Antwort</translation>
    </message>
</context>
<context>
    <name>BrowserStep</name>
    <message>
        <source>Turn on the browser extension</source>
        <translation>Browser-Erweiterung einschalten</translation>
    </message>
    <message>
        <source>With the extension on, clicking a download link in your browser sends it straight to Vexlo.</source>
        <translation>Mit der Erweiterung landet jeder Download-Link, den du im Browser anklickst, direkt in Vexlo.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Vexlo for your browser</source>
        <translation>Vexlo für deinen Browser</translation>
    </message>
    <message>
        <source>Click “Open Browser Settings”.</source>
        <translation>Klicke auf „Browser-Einstellungen öffnen“.</translation>
    </message>
    <message>
        <source>Click “Install” beside your browser.</source>
        <translation>Klicke neben deinem Browser auf „Installieren“.</translation>
    </message>
    <message>
        <source>Load the extension from the folder Vexlo shows you.</source>
        <translation>Lade die Erweiterung aus dem Ordner, den Vexlo dir zeigt.</translation>
    </message>
    <message>
        <source>Open Browser Settings</source>
        <translation>Browser-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Using another browser? You can add its extension later in Settings ▸ Browsers.</source>
        <translation>Anderer Browser? Seine Erweiterung fügst du später unter Einstellungen ▸ Browser hinzu.</translation>
    </message>
</context>
<context>
    <name>BrowsersModel</name>
    <message>
        <source>Not running</source>
        <translation>Läuft nicht</translation>
    </message>
    <message>
        <source>Listening on 127.0.0.1:%1</source>
        <translation>Lauscht auf 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>%1 can’t see it yet</source>
        <translation>%1 sieht es noch nicht</translation>
    </message>
    <message>
        <source>Not turned on in %1 yet</source>
        <translation>In %1 noch nicht eingeschaltet</translation>
    </message>
    <message>
        <source>Enabled in %1</source>
        <translation>In %1 aktiv</translation>
    </message>
    <message>
        <source>The extension could not be copied into Vexlo&apos;s data folder.</source>
        <translation>Die Erweiterung ließ sich nicht in den Datenordner von Vexlo kopieren.</translation>
    </message>
    <message>
        <source>Vexlo listens on port %1 from its next start.</source>
        <translation>Vexlo lauscht ab dem nächsten Start auf Port %1.</translation>
    </message>
</context>
<context>
    <name>BrowsersPane</name>
    <message>
        <source>Capture downloads from browsers</source>
        <translation>Downloads aus Browsern übernehmen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Browser extension</source>
        <translation>Browser-Erweiterung</translation>
    </message>
    <message>
        <source>If clicking a download link does nothing: make sure the Vexlo extension is turned on and allowed on every website, then reload the page. Hold Alt while clicking to download with the browser instead.</source>
        <translation>Passiert beim Klick auf einen Download-Link nichts, prüfe, ob die Vexlo-Erweiterung eingeschaltet und auf allen Websites erlaubt ist, und lade die Seite neu. Mit gedrückter Alt-Taste lädt stattdessen der Browser.</translation>
    </message>
    <message>
        <source>The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo when it is not running. Register the helper with each browser you use.</source>
        <translation>Die Erweiterung gibt Downloads an Vexlo weiter, und ein kleines Hilfsprogramm startet Vexlo, wenn es nicht läuft. Registriere das Hilfsprogramm bei jedem Browser, den du nutzt.</translation>
    </message>
    <message>
        <source>Not run yet</source>
        <translation>Noch nicht gelaufen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Aus %1 entfernen</translation>
    </message>
    <message>
        <source>Install for %1</source>
        <translation>Für %1 installieren</translation>
    </message>
    <message>
        <source>Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox</source>
        <translation>Erweiterung laden: Chromium, Chrome, Brave, Vivaldi, Firefox</translation>
    </message>
    <message>
        <source>1. Click “Show Extension Folder” below.
2. Open the browser’s extensions page (chrome://extensions, brave://extensions or vivaldi://extensions) and turn on Developer mode.
3. Click “Load unpacked” and choose that folder.
In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” and choose manifest.json in that folder.
(After the official release the extension can be installed from the Chrome Web Store.)</source>
        <translation>1. Klicke unten auf „Erweiterungsordner zeigen“.
2. Öffne die Erweiterungsseite des Browsers (chrome://extensions, brave://extensions oder vivaldi://extensions) und schalte den Entwicklermodus ein.
3. Klicke auf „Entpackte Erweiterung laden“ und wähle diesen Ordner.
In Firefox öffnest du about:debugging, wählst „Dieser Firefox“, klickst auf „Temporäres Add-on laden…“ und wählst manifest.json in diesem Ordner.
(Nach der offiziellen Veröffentlichung gibt es die Erweiterung im Chrome Web Store.)</translation>
    </message>
    <message>
        <source>Show Extension Folder</source>
        <translation>Erweiterungsordner zeigen</translation>
    </message>
    <message>
        <source>Open Chrome Web Store</source>
        <translation>Chrome Web Store öffnen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CaptureStep</name>
    <message>
        <source>Grab links without thinking</source>
        <translation>Links ganz nebenbei schnappen</translation>
    </message>
    <message>
        <source>Vexlo can pick up downloads on its own. You can change any of this later in Settings.</source>
        <translation>Vexlo kann Downloads von selbst aufgreifen. All das kannst du später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Drop to download</source>
        <translation>Ablegen und laden</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>Kopierte Links übernehmen</translation>
    </message>
    <message>
        <source>Copy a download or video link and Vexlo starts it. Passwords are never read.</source>
        <translation>Kopiere einen Download- oder Videolink, und Vexlo legt los. Passwörter werden nie gelesen.</translation>
    </message>
    <message>
        <source>Drop onto the notch</source>
        <translation>Auf die Ablage oben ziehen</translation>
    </message>
    <message>
        <source>Drag a link, magnet or .torrent to the top of the screen.</source>
        <translation>Zieh einen Link, Magnet-Link oder eine .torrent-Datei an den oberen Bildschirmrand.</translation>
    </message>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>Vexlo bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Vexlo lives in the tray and stays out of the way.</source>
        <translation>Vexlo wohnt im Systembereich und stört nicht.</translation>
    </message>
</context>
<context>
    <name>Checksum</name>
    <message>
        <source>Could not read the file</source>
        <translation>Die Datei ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>Verify Checksum</source>
        <translation>Prüfsumme prüfen</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). Leave it empty to just show the SHA-256.</source>
        <translation>Füge die für diese Datei veröffentlichte Prüfsumme ein (MD5, SHA-1, SHA-256 oder SHA-512). Leer lassen, um nur die SHA-256 zu sehen.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Checksum matches ✓</source>
        <translation>Prüfsumme stimmt ✓</translation>
    </message>
    <message>
        <source>Checksum does NOT match</source>
        <translation>Prüfsumme stimmt NICHT</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Erwartet:</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Tatsächlich:</translation>
    </message>
    <message>
        <source>The file may be corrupted or altered. Download it again from a source you trust.</source>
        <translation>Die Datei ist womöglich beschädigt oder verändert. Lade sie erneut von einer vertrauenswürdigen Quelle.</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Keine Prüfsumme</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file: its digits, “sha256:DIGITS”, a line of sha256sum (“DIGITS  NAME”) or “SHA256 (NAME) = DIGITS”.</source>
        <translation>Füge die veröffentlichte Prüfsumme ein: nur die Ziffern, „sha256:DIGITS“, eine Zeile von sha256sum („DIGITS  NAME“) oder „SHA256 (NAME) = DIGITS“.</translation>
    </message>
</context>
<context>
    <name>ClipboardWatcher</name>
    <message>
        <source>Copied link · downloading</source>
        <translation>Kopierter Link · wird geladen</translation>
    </message>
    <message numerus="yes">
        <source>%n links captured</source>
        <translation>
            <numerusform>%n Link übernommen</numerusform>
            <numerusform>%n Links übernommen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandServer</name>
    <message>
        <source>added: %1</source>
        <translation>hinzugefügt: %1</translation>
    </message>
    <message>
        <source>already downloading: %1</source>
        <translation>wird schon geladen: %1</translation>
    </message>
    <message>
        <source>already downloaded: %1</source>
        <translation>schon geladen: %1</translation>
    </message>
    <message>
        <source>refused: %1 (%2)</source>
        <translation>abgelehnt: %1 (%2)</translation>
    </message>
    <message>
        <source>(“vexlo add --again LINK” downloads it again)</source>
        <translation>(„vexlo add --again LINK“ lädt erneut)</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <translation>wird geladen: %1%</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>wird geprüft</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installiert</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>installiert: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>paused all downloads</source>
        <translation>alle Downloads pausiert</translation>
    </message>
    <message>
        <source>resumed all downloads</source>
        <translation>alle Downloads fortgesetzt</translation>
    </message>
    <message>
        <source>no when-done action is counting down</source>
        <translation>keine Aktion nach Abschluss zählt gerade herunter</translation>
    </message>
    <message>
        <source>the when-done action is cancelled</source>
        <translation>die Aktion nach Abschluss ist abgebrochen</translation>
    </message>
    <message>
        <source>Vexlo is quitting</source>
        <translation>Vexlo wird beendet</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>No downloadable link found in: %1</source>
        <translation>Kein ladbarer Link gefunden in: %1</translation>
    </message>
    <message>
        <source>no failed downloads</source>
        <translation>keine fehlgeschlagenen Downloads</translation>
    </message>
    <message>
        <source>%1 is %2: only failed, paused or waiting downloads can be retried</source>
        <translation>%1 ist %2: nur fehlgeschlagene, pausierte oder wartende Downloads lassen sich wiederholen</translation>
    </message>
    <message>
        <source>retrying: %1</source>
        <translation>neuer Versuch: %1</translation>
    </message>
    <message>
        <source>removed with its files: %1</source>
        <translation>samt Dateien entfernt: %1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>entfernt: %1</translation>
    </message>
    <message numerus="yes">
        <source>cleared %n completed download(s); their files stay</source>
        <translation>
            <numerusform>%n fertigen Download entfernt; die Datei bleibt</numerusform>
            <numerusform>%n fertige Downloads entfernt; die Dateien bleiben</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vexlo verify ID|FILE [CHECKSUM]</source>
        <translation>Aufruf: vexlo verify ID|FILE [CHECKSUM]</translation>
    </message>
    <message>
        <source>no finished file for %1: %2</source>
        <translation>keine fertige Datei für %1: %2</translation>
    </message>
    <message>
        <source>no finished file for %1</source>
        <translation>keine fertige Datei für %1</translation>
    </message>
    <message>
        <source>“vexlo components install” installs what is missing.</source>
        <translation>„vexlo components install“ installiert, was fehlt.</translation>
    </message>
    <message>
        <source>yt-dlp and ffmpeg are installed</source>
        <translation>yt-dlp und ffmpeg sind installiert</translation>
    </message>
    <message>
        <source>saved: %1</source>
        <translation>gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ComponentInstaller</name>
    <message>
        <source>Checksum mismatch – the downloaded file may be corrupted</source>
        <translation>Prüfsumme stimmt nicht – die geladene Datei ist womöglich beschädigt</translation>
    </message>
    <message>
        <source>Invalid component description</source>
        <translation>Ungültige Komponentenbeschreibung</translation>
    </message>
    <message>
        <source>%1 has no integrity information</source>
        <translation>%1 hat keine Prüfinformationen</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>Unzip failed: %1</source>
        <translation>Entpacken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 not found in the archive</source>
        <translation>%1 fehlt im Archiv</translation>
    </message>
</context>
<context>
    <name>ComponentListModel</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>ComponentManager</name>
    <message>
        <source>Could not download the checksum list</source>
        <translation>Die Prüfsummenliste ließ sich nicht laden</translation>
    </message>
    <message>
        <source>Video downloads need extra components</source>
        <translation>Für Videos braucht Vexlo Zusatzkomponenten</translation>
    </message>
    <message>
        <source>Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. You can manage components with “vexlo components”.</source>
        <translation>Für Videos lädt Vexlo einmalig %1 (etwa %2 MB). Die Komponenten verwaltest du mit „vexlo components“.</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Jetzt laden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Video components are not installed. Install them with “vexlo components install”, then retry with “vexlo retry all-failed”.</source>
        <translation>Die Videokomponenten fehlen. Installiere sie mit „vexlo components install“ und versuche es dann mit „vexlo retry all-failed“ erneut.</translation>
    </message>
    <message>
        <source>No build available for %1</source>
        <translation>Kein Build für %1 verfügbar</translation>
    </message>
    <message>
        <source>No checksum found for %1</source>
        <translation>Keine Prüfsumme für %1 gefunden</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <translation>%1 ließ sich nicht laden: %2</translation>
    </message>
</context>
<context>
    <name>ComponentSection</name>
    <message>
        <source>Used for</source>
        <translation>Wofür</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Nicht geladen</translation>
    </message>
    <message>
        <source>%1 download</source>
        <translation>%1-Download</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>Installiert · %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 erneut versuchen</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <translation>≈ %1 MB</translation>
    </message>
</context>
<context>
    <name>ComponentSpec</name>
    <message>
        <source>Fetches video and audio from supported sites</source>
        <translation>Holt Video und Audio von unterstützten Seiten</translation>
    </message>
    <message>
        <source>Merges video and audio for high-quality downloads, converts to MP3/M4A</source>
        <translation>Fügt Video und Audio für hohe Qualität zusammen, wandelt in MP3/M4A um</translation>
    </message>
</context>
<context>
    <name>ComponentsPane</name>
    <message>
        <source>To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads – get them one at a time when you need them, or all at once.</source>
        <translation>Damit der Installer klein bleibt, bringt Vexlo nur die Engine für Dateien und Torrents mit. Die Komponenten unten sind für Videos – hol sie einzeln, wenn du sie brauchst, oder alle auf einmal.</translation>
    </message>
    <message>
        <source>Download All (%1 MB)</source>
        <translation>Alle laden (%1 MB)</translation>
    </message>
    <message>
        <source>All components installed</source>
        <translation>Alle Komponenten installiert</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Wofür</translation>
    </message>
    <message>
        <source>Multi-connection file downloads, torrents, magnets</source>
        <translation>Dateien mit mehreren Verbindungen, Torrents, Magnet-Links</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Included with the app</source>
        <translation>In der App enthalten</translation>
    </message>
    <message>
        <source>Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.</source>
        <translation>Komponenten kommen von ihren offiziellen Release-Seiten, werden vor der Installation per SHA-256 geprüft und in %1 abgelegt.</translation>
    </message>
</context>
<context>
    <name>DashboardFigures</name>
    <message>
        <source>Smart · tuning automatically</source>
        <translation>Smart · regelt selbst</translation>
    </message>
    <message>
        <source>Scheduled limit · %1</source>
        <translation>Zeitplan-Limit · %1</translation>
    </message>
    <message>
        <source>Smart · uploads held to %1</source>
        <translation>Smart · Uploads auf %1 begrenzt</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Limited · %1</source>
        <translation>Begrenzt · %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>Engine-Fehler</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startet…</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Download engine status</source>
        <translation>Status der Download-Engine</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Vexlo keeps running</source>
        <translation>Vexlo läuft weiter</translation>
    </message>
    <message>
        <source>Your downloads go on. To open the window again, start Vexlo from the applications menu or choose Open Vexlo there.</source>
        <translation>Deine Downloads laufen weiter. Um das Fenster wieder zu öffnen, starte Vexlo aus dem Anwendungsmenü oder wähle dort „Vexlo öffnen“.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Could not create the diagnostics file</source>
        <translation>Die Diagnosedatei ließ sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>DoneAction</name>
    <message>
        <source>Sleep Now</source>
        <translation>Jetzt ruhen</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in 30 seconds.</source>
        <translation>Dein Computer geht in 30 Sekunden in den Ruhezustand.</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Jetzt ausschalten</translation>
    </message>
    <message>
        <source>Your computer will shut down in 30 seconds.</source>
        <translation>Dein Computer schaltet sich in 30 Sekunden aus.</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Jetzt beenden</translation>
    </message>
    <message>
        <source>Vexlo will quit in 30 seconds.</source>
        <translation>Vexlo wird in 30 Sekunden beendet.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Put the computer to sleep</source>
        <translation>Computer ruhen lassen</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo beenden</translation>
    </message>
    <message>
        <source>All downloads are finished</source>
        <translation>Alle Downloads sind fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>this system offers no power control</source>
        <translation>dieses System bietet keine Energiesteuerung</translation>
    </message>
</context>
<context>
    <name>DownloadFilter</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Vexlo has a problem with its saved downloads</source>
        <translation>Vexlo hat ein Problem mit den gespeicherten Downloads</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>das Archiv lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>needs %1 of free space</source>
        <translation>braucht %1 freien Speicher</translation>
    </message>
    <message>
        <source>the disk is nearly full</source>
        <translation>die Festplatte ist fast voll</translation>
    </message>
    <message>
        <source>Not unpacked</source>
        <translation>Nicht entpackt</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download fertig</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Not a link Vexlo can download</source>
        <translation>Diesen Link kann Vexlo nicht laden</translation>
    </message>
    <message>
        <source>Cookies, referrer and user agent cannot hold line breaks</source>
        <translation>Cookies, Referrer und User-Agent dürfen keine Zeilenumbrüche enthalten</translation>
    </message>
    <message>
        <source>The torrent file could not be read</source>
        <translation>Die Torrent-Datei ließ sich nicht lesen</translation>
    </message>
    <message>
        <source>You already downloaded this</source>
        <translation>Das hast du schon geladen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Erneut laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Video pages are not downloaded by aria2</source>
        <translation>Videoseiten lädt nicht aria2</translation>
    </message>
    <message>
        <source>Not enough disk space: needs %1, %2 free</source>
        <translation>Zu wenig Speicher: braucht %1, frei sind %2</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Zu wenig Speicherplatz</translation>
    </message>
    <message>
        <source>needs %1, %2 free</source>
        <translation>braucht %1, frei sind %2</translation>
    </message>
    <message>
        <source>yt-dlp reported a file outside the download folder</source>
        <translation>yt-dlp meldete eine Datei außerhalb des Download-Ordners</translation>
    </message>
    <message>
        <source>aria2 stopped unexpectedly: %1</source>
        <translation>aria2 wurde unerwartet beendet: %1</translation>
    </message>
</context>
<context>
    <name>DownloadPage</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Downloads durchsuchen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Fertige entfernen</translation>
    </message>
</context>
<context>
    <name>DownloadSettingsModel</name>
    <message>
        <source>Uses the Limited speed from the Dashboard (%1).</source>
        <translation>Nutzt das Tempo „Begrenzt“ aus der Übersicht (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Fetching info</source>
        <translation>Infos werden geholt</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Waiting for network</source>
        <translation>Wartet auf Netzwerk</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seedet</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Wird verarbeitet</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DownloadsPane</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>Downloads nach Dateityp in Unterordner sortieren</translation>
    </message>
    <message>
        <source>Speed &amp; connections</source>
        <translation>Tempo &amp; Verbindungen</translation>
    </message>
    <message>
        <source>Simultaneous downloads: %1</source>
        <translation>Gleichzeitige Downloads: %1</translation>
    </message>
    <message>
        <source>Connections per file: %1</source>
        <translation>Verbindungen pro Datei: %1</translation>
    </message>
    <message>
        <source>Smart speed</source>
        <translation>Smartes Tempo</translation>
    </message>
    <message>
        <source>Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.</source>
        <translation>Vexlo stellt sich beim Laden selbst ein: Aus der gemessenen Bandbreite wählt es, wie viele Downloads gleichzeitig laufen, und bremst Uploads, damit sie deine Downloads nicht ausbremsen. Schneller als deine Leitung geht es aber nicht.</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Tempolimit</translation>
    </message>
    <message>
        <source>KB/s (0 = unlimited)</source>
        <translation>KB/s (0 = unbegrenzt)</translation>
    </message>
    <message>
        <source>After downloading</source>
        <translation>Nach dem Laden</translation>
    </message>
    <message>
        <source>Unpack archives automatically (zip, rar, 7z, tar)</source>
        <translation>Archive automatisch entpacken (zip, rar, 7z, tar)</translation>
    </message>
    <message>
        <source>Move the archive to the Trash after unpacking</source>
        <translation>Archiv nach dem Entpacken in den Papierkorb</translation>
    </message>
    <message>
        <source>When all downloads finish</source>
        <translation>Wenn alle Downloads fertig sind</translation>
    </message>
    <message>
        <source>Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.</source>
        <translation>Gilt einmal, mit 30 Sekunden Countdown zum Abbrechen, danach wieder „Nichts tun“.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Only download during set hours</source>
        <translation>Nur zu festen Zeiten laden</translation>
    </message>
    <message>
        <source>Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.</source>
        <translation>Außerhalb dieser Zeiten warten neue Downloads als „Geplant“. Klick bei einem Download auf „Fortsetzen“, um ihn trotzdem zu starten.</translation>
    </message>
    <message>
        <source>Limit speed during set hours</source>
        <translation>Zu festen Zeiten Tempo begrenzen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Resume unfinished downloads when Vexlo launches</source>
        <translation>Unfertige Downloads beim Start von Vexlo fortsetzen</translation>
    </message>
    <message>
        <source>Pause when the network drops and resume when it returns</source>
        <translation>Bei Netzausfall pausieren und danach fortsetzen</translation>
    </message>
    <message>
        <source>Retry on error: %1 times</source>
        <translation>Bei Fehlern wiederholen: %1-mal</translation>
    </message>
    <message>
        <source>Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).</source>
        <translation>Vexlo merkt sich den Fortschritt jeder Datei. Nach dem Ausschalten, einem Netzausfall oder dem Beenden geht es dort weiter, wo es aufgehört hat (wenn der Server Teilanfragen kann – die meisten können es).</translation>
    </message>
    <message>
        <source>Changes to connections per file apply to new downloads after restarting Vexlo.</source>
        <translation>Änderungen der Verbindungen pro Datei gelten nach einem Neustart von Vexlo für neue Downloads.</translation>
    </message>
</context>
<context>
    <name>DragDescription</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent file</source>
        <translation>Torrent-Datei</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>Magnet-Link</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Add Link</source>
        <translation>Link hinzufügen</translation>
    </message>
</context>
<context>
    <name>FileCategory</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The server sent more data than expected</source>
        <translation>Der Server schickte mehr Daten als erwartet</translation>
    </message>
    <message>
        <source>The server stopped responding</source>
        <translation>Der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Components are only downloaded over secure (HTTPS) links</source>
        <translation>Komponenten werden nur über sichere Links (HTTPS) geladen</translation>
    </message>
    <message>
        <source>Server returned error %1</source>
        <translation>Der Server meldete Fehler %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>Fmt</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>FolderStep</name>
    <message>
        <source>Where downloads go</source>
        <translation>Wohin die Downloads kommen</translation>
    </message>
    <message>
        <source>Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.</source>
        <translation>Vexlo sortiert fertige Dateien nach Art in Ordner – kein Wühlen mehr in einem großen Download-Haufen.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>Downloads nach Dateityp in Unterordner sortieren</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>Vexlo bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Show task bar icon</source>
        <translation>Symbol in der Taskleiste zeigen</translation>
    </message>
    <message>
        <source>Notify when a download finishes</source>
        <translation>Benachrichtigen, wenn ein Download fertig ist</translation>
    </message>
    <message>
        <source>Link capture</source>
        <translation>Links übernehmen</translation>
    </message>
    <message>
        <source>Drag and drop onto the notch (torrents, magnets, links)</source>
        <translation>Auf die Ablage oben ziehen (Torrents, Magnet-Links, Links)</translation>
    </message>
    <message>
        <source>Show download progress beside the notch</source>
        <translation>Fortschritt neben der Ablage oben zeigen</translation>
    </message>
    <message>
        <source>Global shortcut %1: download the link on the clipboard</source>
        <translation>Globales Tastenkürzel %1: Link aus der Zwischenablage laden</translation>
    </message>
    <message>
        <source>Clipboard capture</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.</source>
        <translation>Kopierst du einen Link zu einem üblichen Download-Format, greift Vexlo ihn auf und startet den Download. In Vexlo kopierte Links und verborgene Einträge der Zwischenablage (etwa Passwörter) bleiben außen vor.</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>Kopierte Links übernehmen</translation>
    </message>
    <message>
        <source>Start downloading right away (off: ask first)</source>
        <translation>Sofort laden (aus: erst fragen)</translation>
    </message>
    <message>
        <source>Video and music pages</source>
        <translation>Video- und Musikseiten</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restart Vexlo to apply the new language.</source>
        <translation>Starte Vexlo neu, um die neue Sprache zu verwenden.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Welcome guide</source>
        <translation>Willkommensrundgang</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Erneut zeigen</translation>
    </message>
    <message>
        <source>Default app</source>
        <translation>Standard-App</translation>
    </message>
    <message>
        <source>Open magnet links and .torrent files with Vexlo</source>
        <translation>Magnet-Links und .torrent-Dateien mit Vexlo öffnen</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsModel</name>
    <message>
        <source>Could not set as default: %1</source>
        <translation>Konnte nicht als Standard festgelegt werden: %1</translation>
    </message>
    <message>
        <source>Vexlo is now the default app.</source>
        <translation>Vexlo ist jetzt die Standard-App.</translation>
    </message>
</context>
<context>
    <name>HotkeyManager</name>
    <message>
        <source>Link added</source>
        <translation>Link hinzugefügt</translation>
    </message>
    <message>
        <source>From clipboard · %1</source>
        <translation>Aus der Zwischenablage · %1</translation>
    </message>
    <message>
        <source>No links on the clipboard</source>
        <translation>Keine Links in der Zwischenablage</translation>
    </message>
    <message>
        <source>Copy a link, then press %1.</source>
        <translation>Kopiere einen Link und drücke dann %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n links added</source>
        <translation>
            <numerusform>%n Link hinzugefügt</numerusform>
            <numerusform>%n Links hinzugefügt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IslandStatus</name>
    <message>
        <source>No active downloads</source>
        <translation>Keine aktiven Downloads</translation>
    </message>
    <message numerus="yes">
        <source>%n downloading</source>
        <translation>
            <numerusform>%n Download läuft</numerusform>
            <numerusform>%n Downloads laufen</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a link or .torrent here</source>
        <translation>Zieh einen Link oder eine .torrent-Datei hierher</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startet…</translation>
    </message>
</context>
<context>
    <name>IslandTaskRow</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vexlo-Ablage</translation>
    </message>
    <message>
        <source>Try a file link, video page, magnet or .torrent</source>
        <translation>Versuch es mit einem Dateilink, einer Videoseite, einem Magnet-Link oder einer .torrent-Datei</translation>
    </message>
</context>
<context>
    <name>IslandWindow</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vexlo-Ablage</translation>
    </message>
</context>
<context>
    <name>LicenseSheet</name>
    <message>
        <source>%1 License</source>
        <translation>%1-Lizenz</translation>
    </message>
    <message>
        <source>License file</source>
        <translation>Lizenzdatei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LinkClassifier</name>
    <message>
        <source>Magnet link</source>
        <translation>Magnet-Link</translation>
    </message>
</context>
<context>
    <name>LinkUpdate</name>
    <message>
        <source>Update Link</source>
        <translation>Link aktualisieren</translation>
    </message>
    <message>
        <source>Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.</source>
        <translation>Füge einen neuen Link zur selben Datei ein. Vexlo behält, was schon geladen ist, und macht dort weiter.</translation>
    </message>
    <message>
        <source>Update and Resume</source>
        <translation>Aktualisieren und fortsetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>That link can&apos;t be used</source>
        <translation>Dieser Link geht nicht</translation>
    </message>
    <message>
        <source>Paste a direct link to the file (http, https or ftp).</source>
        <translation>Füge einen direkten Link zur Datei ein (http, https oder ftp).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LinuxNotifier</name>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.</source>
        <translation>Kopiere oder klicke einen Download-Link, zieh eine .torrent-Datei auf die Ablage oben oder füge mit + einen Link ein.</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Try a different name or link.</source>
        <translation>Versuch es mit einem anderen Namen oder Link.</translation>
    </message>
    <message>
        <source>Nothing in %1</source>
        <translation>Nichts in %1</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>%1 active · %2</source>
        <translation>%1 aktiv · %2</translation>
    </message>
    <message>
        <source>Download the copied link?</source>
        <translation>Kopierten Link herunterladen?</translation>
    </message>
    <message numerus="yes">
        <source>Download %n copied links?</source>
        <translation>
            <numerusform>%n kopierten Link herunterladen?</numerusform>
            <numerusform>%n kopierte Links herunterladen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPanel</name>
    <message>
        <source>Vexlo</source>
        <translation>Vexlo</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Video components</source>
        <translation>Videokomponenten</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
    <message>
        <source>Paste a link or drop it on the notch.</source>
        <translation>Füge einen Link ein oder zieh ihn auf die Ablage oben.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Open Vexlo</source>
        <translation>Vexlo öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Vexlo</source>
        <translation>
            <numerusform>%n weiterer in Vexlo</numerusform>
            <numerusform>%n weitere in Vexlo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPresenter</name>
    <message>
        <source>Open Vexlo</source>
        <translation>Vexlo öffnen</translation>
    </message>
    <message>
        <source>Open Downloads Folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Vexlo · %1</source>
        <translation>Vexlo · %1</translation>
    </message>
    <message>
        <source>Vexlo</source>
        <translation>Vexlo</translation>
    </message>
</context>
<context>
    <name>NativeHostRegistration</name>
    <message>
        <source>vexlo-native-host is not installed, so %1 cannot reach Vexlo.</source>
        <translation>vexlo-native-host ist nicht installiert, daher erreicht %1 Vexlo nicht.</translation>
    </message>
    <message>
        <source>This build of Vexlo lacks the manifest for %1.</source>
        <translation>Diesem Vexlo-Build fehlt das Manifest für %1.</translation>
    </message>
    <message>
        <source>Could not register Vexlo with %1: %2</source>
        <translation>Vexlo ließ sich nicht bei %1 registrieren: %2</translation>
    </message>
    <message>
        <source>Could not remove Vexlo from %1: %2</source>
        <translation>Vexlo ließ sich nicht aus %1 entfernen: %2</translation>
    </message>
</context>
<context>
    <name>NotchDropController</name>
    <message>
        <source>Link not recognized</source>
        <translation>Link nicht erkannt</translation>
    </message>
    <message>
        <source>Added to Vexlo</source>
        <translation>Zu Vexlo hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads added</source>
        <translation>
            <numerusform>%n Download hinzugefügt</numerusform>
            <numerusform>%n Downloads hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>Magnet-Link</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Your browser can’t see it yet</source>
        <translation>Dein Browser sieht es noch nicht</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Noch nicht eingeschaltet</translation>
    </message>
    <message>
        <source>Enabled in your browser</source>
        <translation>In deinem Browser aktiv</translation>
    </message>
</context>
<context>
    <name>OnboardingRail</name>
    <message>
        <source>Downloads, handled.</source>
        <translation>Downloads? Erledigt.</translation>
    </message>
    <message>
        <source>Made by the Vexlo developers</source>
        <translation>Von den Vexlo-Entwicklern</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Start Using Vexlo</source>
        <translation>Vexlo verwenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OpenSource</name>
    <message>
        <source>Multi-connection HTTP/FTP, BitTorrent and magnet downloads</source>
        <translation>HTTP/FTP mit mehreren Verbindungen, BitTorrent und Magnet-Links</translation>
    </message>
    <message>
        <source>Merges video and audio, converts to MP3/M4A</source>
        <translation>Fügt Video und Audio zusammen, wandelt in MP3/M4A um</translation>
    </message>
    <message>
        <source>Downloads video and audio from supported sites</source>
        <translation>Lädt Video und Audio von unterstützten Seiten</translation>
    </message>
    <message>
        <source>Application framework: windows, networking, settings</source>
        <translation>Anwendungs-Framework: Fenster, Netzwerk, Einstellungen</translation>
    </message>
    <message>
        <source>Asynchronous work written as coroutines</source>
        <translation>Asynchrone Abläufe als Coroutinen</translation>
    </message>
    <message>
        <source>%1 is missing from this build. Install the package it comes from and build Vexlo again.</source>
        <translation>%1 fehlt in diesem Build. Installiere das Paket, aus dem es stammt, und baue Vexlo neu.</translation>
    </message>
</context>
<context>
    <name>OpenSourceModel</name>
    <message>
        <source>%1 (not downloaded)</source>
        <translation>%1 (nicht geladen)</translation>
    </message>
</context>
<context>
    <name>OpenSourcePane</name>
    <message>
        <source>Vexlo uses the open-source software below, run as separate programs. To keep the installer small the source code is not bundled – download each one or all of them here, matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.</source>
        <translation>Vexlo nutzt die Open-Source-Software unten als eigene Programme. Damit der Installer klein bleibt, liegt der Quellcode nicht bei – lade hier einzelne oder alle Pakete, passend zu den Versionen auf diesem Computer. Die Dateien landen in Documents/Vexlo/Archives.</translation>
    </message>
    <message>
        <source>Download All Source Code</source>
        <translation>Gesamten Quellcode laden</translation>
    </message>
    <message>
        <source>GPL</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>bundled</source>
        <translation>mitgeliefert</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Wofür</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Lizenz ansehen</translation>
    </message>
    <message>
        <source>View the %1 license</source>
        <translation>Lizenz von %1 ansehen</translation>
    </message>
    <message>
        <source>Project Page</source>
        <translation>Projektseite</translation>
    </message>
    <message>
        <source>%1 project page</source>
        <translation>Projektseite von %1</translation>
    </message>
    <message>
        <source>Download Source %1</source>
        <translation>Quellcode von %1 laden</translation>
    </message>
    <message>
        <source>Source on Project Site</source>
        <translation>Quellcode auf der Projektseite</translation>
    </message>
    <message>
        <source>Build info:</source>
        <translation>Build-Infos:</translation>
    </message>
    <message>
        <source>Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs by e-mail, or with questions about their licences. This offer is valid for at least 3 years from the day you received this version of Vexlo.</source>
        <translation>Schriftliches Angebot: Jede Person kann uns unter vexlo@ombrel.com per E-Mail um den Quellcode dieser Programme bitten oder Fragen zu ihren Lizenzen stellen. Das Angebot gilt mindestens 3 Jahre ab dem Tag, an dem du diese Version von Vexlo erhalten hast.</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>PromptedQualityAsker</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Choose a quality for this video. Default downloads it in %1.</source>
        <translation>Wähle eine Qualität für dieses Video. „Standard“ lädt es in %1.</translation>
    </message>
</context>
<context>
    <name>QmlPrompter</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QualityContent</name>
    <message>
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
</context>
<context>
    <name>QuickAddField</name>
    <message>
        <source>Paste a link…</source>
        <translation>Link einfügen…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
</context>
<context>
    <name>ReadyContent</name>
    <message>
        <source>Drop to download</source>
        <translation>Ablegen und laden</translation>
    </message>
</context>
<context>
    <name>RecentCard</name>
    <message>
        <source>RECENT</source>
        <translation>ZULETZT</translation>
    </message>
    <message>
        <source>Finished downloads will show up here.</source>
        <translation>Fertige Downloads erscheinen hier.</translation>
    </message>
    <message>
        <source>Recent downloads</source>
        <translation>Letzte Downloads</translation>
    </message>
</context>
<context>
    <name>RecentRow</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>RelativeDate</name>
    <message>
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>vor %1 Jahren</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>nächstes Jahr</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>in %1 Jahren</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>letzten Monat</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>vor %1 Monaten</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>nächsten Monat</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>in %1 Monaten</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>%1 weeks ago</source>
        <translation>vor %1 Wochen</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>nächste Woche</translation>
    </message>
    <message>
        <source>in %1 weeks</source>
        <translation>in %1 Wochen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>in %1 Tagen</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>vor %1 Stunden</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>in 1 Stunde</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>in %1 Stunden</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>vor 1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>vor %1 Minuten</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>in 1 Minute</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>in %1 Minuten</translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>vor 1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds ago</source>
        <translation>vor %1 Sekunden</translation>
    </message>
    <message>
        <source>in 1 second</source>
        <translation>in 1 Sekunde</translation>
    </message>
    <message>
        <source>in %1 seconds</source>
        <translation>in %1 Sekunden</translation>
    </message>
    <message>
        <source>now</source>
        <translation>gerade eben</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Choose the Download Folder</source>
        <translation>Download-Ordner wählen</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings sections</source>
        <translation>Bereiche der Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsWindowModel</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Open Source</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Add Link (Ctrl+N)</source>
        <translation>Link hinzufügen (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>FOLDERS</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SidebarFolderRow</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
</context>
<context>
    <name>SpeedLimitCard</name>
    <message>
        <source>SPEED LIMIT</source>
        <translation>TEMPOLIMIT</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Smart: Vexlo tunes speed automatically</source>
        <translation>Smart: Vexlo regelt das Tempo selbst</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrenzt</translation>
    </message>
</context>
<context>
    <name>TargetedContent</name>
    <message>
        <source>Release to download</source>
        <translation>Loslassen zum Laden</translation>
    </message>
</context>
<context>
    <name>TaskContextMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <translation>Prüfsumme prüfen…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Erneut laden</translation>
    </message>
    <message>
        <source>Update Link…</source>
        <translation>Link aktualisieren…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Remove and Move File to Trash</source>
        <translation>Entfernen und Datei in den Papierkorb</translation>
    </message>
</context>
<context>
    <name>TaskIds</name>
    <message>
        <source>no download id given</source>
        <translation>keine Download-ID angegeben</translation>
    </message>
    <message>
        <source>no download has the id %1</source>
        <translation>kein Download hat die ID %1</translation>
    </message>
    <message>
        <source>%1 is the start of %2 download ids: give more of it</source>
        <translation>%1 ist der Anfang von %2 Download-IDs: gib mehr davon an</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>TaskListing</name>
    <message>
        <source>retrying in %1 s</source>
        <translation>neuer Versuch in %1 s</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>outside the download hours</source>
        <translation>außerhalb der Download-Zeiten</translation>
    </message>
    <message>
        <source>no peers</source>
        <translation>keine Peers</translation>
    </message>
    <message>
        <source>no downloads</source>
        <translation>keine Downloads</translation>
    </message>
</context>
<context>
    <name>TaskPresentation</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Waiting for video components…</source>
        <translation>Wartet auf die Videokomponenten…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 Seed</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation>
            <numerusform>%n Seed</numerusform>
            <numerusform>%n Seeds</numerusform>
        </translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>The date a download finished, as a QDate::toString() format (&quot;Dec 13, 2026&quot;).</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Retry (resume)</source>
        <translation>Erneut versuchen (fortsetzen)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>TaskStore</name>
    <message>
        <source>not a list Vexlo can read</source>
        <translation>keine Liste, die Vexlo lesen kann</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). It was kept as %3.</source>
        <translation>%1 ließ sich nicht lesen (%2). Sie wurde als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), nor moved aside; changes cannot be saved.</source>
        <translation>%1 ließ sich weder lesen (%2) noch beiseitelegen; Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Vexlo cannot save its downloads (%1). It keeps trying.</source>
        <translation>Vexlo kann die Downloads nicht speichern (%1) und versucht es weiter.</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
</context>
<context>
    <name>TimeRangeRow</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>TorrentPane</name>
    <message>
        <source>Seed</source>
        <translation>Seeden</translation>
    </message>
    <message>
        <source>Keep seeding after a download finishes</source>
        <translation>Nach dem Download weiter seeden</translation>
    </message>
    <message>
        <source>Stop seeding at ratio</source>
        <translation>Seeden beenden bei Verhältnis</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Enable DHT (find peers without a tracker)</source>
        <translation>DHT aktivieren (Peers ohne Tracker finden)</translation>
    </message>
    <message>
        <source>BitTorrent port</source>
        <translation>BitTorrent-Port</translation>
    </message>
    <message>
        <source>Drag a .torrent file or magnet link onto the notch to start downloading.</source>
        <translation>Zieh eine .torrent-Datei oder einen Magnet-Link auf die Ablage oben, um den Download zu starten.</translation>
    </message>
    <message>
        <source>Changes in this section apply after restarting Vexlo.</source>
        <translation>Änderungen hier gelten nach einem Neustart von Vexlo.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>Updates are off in test builds</source>
        <translation>In Testversionen gibt es keine Updates</translation>
    </message>
    <message>
        <source>This build has no update service. New versions of Vexlo come with your system&apos;s package manager.</source>
        <translation>Diese Version hat keinen Update-Dienst. Neue Versionen von Vexlo kommen über die Paketverwaltung deines Systems.</translation>
    </message>
</context>
<context>
    <name>VideoEngine</name>
    <message>
        <source>Video components are not installed – Vexlo will offer to download them when you click Download</source>
        <translation>Die Videokomponenten fehlen – Vexlo bietet sie an, sobald du auf „Herunterladen“ klickst</translation>
    </message>
    <message>
        <source>yt-dlp not found</source>
        <translation>yt-dlp nicht gefunden</translation>
    </message>
    <message>
        <source>Could not read video info</source>
        <translation>Die Videoinfos ließen sich nicht lesen</translation>
    </message>
    <message>
        <source>yt-dlp exited with code %1</source>
        <translation>yt-dlp endete mit Code %1</translation>
    </message>
</context>
<context>
    <name>VideoOptionsGroup</name>
    <message>
        <source>Video options</source>
        <translation>Videooptionen</translation>
    </message>
    <message>
        <source>Fetching video info…</source>
        <translation>Videoinfos werden geholt…</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Ganze Playlist</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Untertitelsprachen</translation>
    </message>
</context>
<context>
    <name>VideoPane</name>
    <message>
        <source>Defaults</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Download subtitles (embedded in the video)</source>
        <translation>Untertitel laden (ins Video eingebettet)</translation>
    </message>
    <message>
        <source>Ask for quality on the notch when a video link is captured</source>
        <translation>Bei erkannten Videolinks oben nach der Qualität fragen</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Use login cookies from</source>
        <translation>Anmelde-Cookies aus</translation>
    </message>
    <message>
        <source>Needed for private or age-restricted videos and for posts that require login.</source>
        <translation>Nötig für private oder altersbeschränkte Videos und für Beiträge, die eine Anmeldung verlangen.</translation>
    </message>
    <message>
        <source>Video engine (yt-dlp)</source>
        <translation>Video-Engine (yt-dlp)</translation>
    </message>
    <message>
        <source>Update yt-dlp automatically every day</source>
        <translation>yt-dlp täglich automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Update yt-dlp Now</source>
        <translation>yt-dlp jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>VideoQuality</name>
    <message>
        <source>Best (any codec)</source>
        <translation>Beste (jeder Codec)</translation>
    </message>
    <message>
        <source>Compatible MP4 (H.264)</source>
        <translation>Kompatibles MP4 (H.264)</translation>
    </message>
    <message>
        <source>4K (2160p)</source>
        <translation>4K (2160p)</translation>
    </message>
    <message>
        <source>1440p</source>
        <translation>1440p</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>480p</source>
        <translation>480p</translation>
    </message>
    <message>
        <source>Audio only – MP3</source>
        <translation>Nur Audio – MP3</translation>
    </message>
    <message>
        <source>Audio only – M4A</source>
        <translation>Nur Audio – M4A</translation>
    </message>
</context>
<context>
    <name>VideoSettingsModel</name>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update failed: this yt-dlp comes with the system; update it with its package manager, or get Vexlo&apos;s own copy under Components.</source>
        <translation>Update fehlgeschlagen: Dieses yt-dlp gehört zum System. Aktualisiere es über die Paketverwaltung oder hol dir unter „Komponenten“ die eigene Kopie von Vexlo.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Willkommen bei Vexlo</translation>
    </message>
    <message>
        <source>One small app for every download on your computer. Setup takes about a minute.</source>
        <translation>Eine kleine App für jeden Download auf deinem Computer. Die Einrichtung dauert etwa eine Minute.</translation>
    </message>
    <message>
        <source>Fast, resumable downloads</source>
        <translation>Schnelle Downloads, die weiterlaufen</translation>
    </message>
    <message>
        <source>Multi-connection downloads that pick up where they left off.</source>
        <translation>Mehrere Verbindungen gleichzeitig – und es geht dort weiter, wo es aufgehört hat.</translation>
    </message>
    <message>
        <source>Video and music</source>
        <translation>Videos und Musik</translation>
    </message>
    <message>
        <source>Save videos and audio from supported sites, up to 4K.</source>
        <translation>Videos und Audio von unterstützten Seiten speichern, bis 4K.</translation>
    </message>
    <message>
        <source>Torrents and magnets</source>
        <translation>Torrents und Magnet-Links</translation>
    </message>
    <message>
        <source>Drop a .torrent or magnet link on the notch and it starts.</source>
        <translation>Leg eine .torrent-Datei oder einen Magnet-Link auf die Ablage oben, und es geht los.</translation>
    </message>
    <message>
        <source>Tidy by default</source>
        <translation>Von Haus aus ordentlich</translation>
    </message>
    <message>
        <source>Finished files are sorted into folders by type.</source>
        <translation>Fertige Dateien werden nach Art in Ordner sortiert.</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <source>Vexlo</source>
        <translation>Vexlo</translation>
    </message>
    <message>
        <source>Vexlo Settings</source>
        <translation>Vexlo-Einstellungen</translation>
    </message>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Willkommen bei Vexlo</translation>
    </message>
    <message>
        <source>Add Download</source>
        <translation>Download hinzufügen</translation>
    </message>
</context>
<context>
    <name>X11DragMonitor</name>
    <message>
        <source>The drop zone is not available in a Wayland session.</source>
        <translation>Die Ablage gibt es in einer Wayland-Sitzung nicht.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>Kein X11-Display verfügbar.</translation>
    </message>
    <message>
        <source>The X server lacks the XFixes or XInput 2 extension the drop zone needs.</source>
        <translation>Dem X-Server fehlt die Erweiterung XFixes oder XInput 2, die die Ablage braucht.</translation>
    </message>
</context>
<context>
    <name>X11HotkeyGrabber</name>
    <message>
        <source>Global shortcuts are not available in a Wayland session.</source>
        <translation>Globale Tastenkürzel gibt es in einer Wayland-Sitzung nicht.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>Kein X11-Display verfügbar.</translation>
    </message>
</context>
</TS>
