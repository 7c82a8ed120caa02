<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutModel</name>
    <message>
        <source>Export Diagnostics</source>
        <translation>Exporter le diagnostic</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Archives ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>AboutPane</name>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Send diagnostics</source>
        <translation>Envoyer le diagnostic</translation>
    </message>
    <message>
        <source>Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail to vexlo@ombrel.com. Cookies and link tokens are left out.</source>
        <translation>Enregistre un .zip avec le journal de Vexlo et un résumé de ses réglages, à joindre à un e-mail pour vexlo@ombrel.com. Les cookies et jetons des liens sont exclus.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter le diagnostic</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Télécharger les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher les mises à jour maintenant</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <translation>Dernière vérification : %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. Their source code is available under “Open Source”.</source>
        <translation>Vexlo exécute aria2 (GPLv2), yt-dlp (Unlicense) et FFmpeg (LGPL/GPL) comme programmes séparés. Leur code source est disponible dans « Open source ».</translation>
    </message>
</context>
<context>
    <name>ActiveTasksCard</name>
    <message>
        <source>ACTIVE TASKS</source>
        <translation>TÂCHES ACTIVES</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>EN ATTENTE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>EN PAUSE</translation>
    </message>
    <message>
        <source>SEEDING</source>
        <translation>EN PARTAGE</translation>
    </message>
    <message>
        <source>Active downloads</source>
        <translation>Téléchargements en cours</translation>
    </message>
    <message numerus="yes">
        <source>Show all %n active downloads</source>
        <translation>
            <numerusform>Afficher %n téléchargement en cours</numerusform>
            <numerusform>Afficher les %n téléchargements en cours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddDownloadModel</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message numerus="yes">
        <source>Download %n Links</source>
        <translation>
            <numerusform>Télécharger %n lien</numerusform>
            <numerusform>Télécharger %n liens</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Playlist · 1 vidéo</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n vidéo</numerusform>
            <numerusform>Playlist · %n vidéos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddWindow</name>
    <message>
        <source>Choose .torrent File…</source>
        <translation>Choisir un fichier .torrent…</translation>
    </message>
    <message>
        <source>Torrent files (*.torrent)</source>
        <translation>Fichiers torrent (*.torrent)</translation>
    </message>
    <message>
        <source>Metalink files (*.metalink *.meta4)</source>
        <translation>Fichiers Metalink (*.metalink *.meta4)</translation>
    </message>
    <message>
        <source>Paste links (one per line)</source>
        <translation>Collez des liens (un par ligne)</translation>
    </message>
    <message>
        <source>Batch tip: photo_[01-50].jpg expands to 50 links.</source>
        <translation>Astuce : photo_[01-50].jpg donne 50 liens.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>No valid links yet</source>
        <translation>Aucun lien valide pour l’instant</translation>
    </message>
    <message>
        <source>Force video mode</source>
        <translation>Forcer le mode vidéo</translation>
    </message>
    <message>
        <source>Use yt-dlp for sites not on the built-in list (1,800+ sites supported)</source>
        <translation>Utiliser yt-dlp pour les sites hors de la liste intégrée (plus de 1 800 sites)</translation>
    </message>
    <message>
        <source>Add paused</source>
        <translation>Ajouter en pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Aria2Engine</name>
    <message>
        <source>aria2 RPC is not responding</source>
        <translation>aria2 RPC ne répond pas</translation>
    </message>
    <message>
        <source>aria2 RPC is not responding: %1</source>
        <translation>aria2 RPC ne répond pas : %1</translation>
    </message>
    <message>
        <source>aria2 could not start (exit code %1)</source>
        <translation>aria2 n’a pas pu démarrer (code de sortie %1)</translation>
    </message>
    <message>
        <source>aria2 could not start: %1</source>
        <translation>aria2 n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>aria2 is not running</source>
        <translation>aria2 ne tourne pas</translation>
    </message>
    <message>
        <source>aria2c is missing from the app</source>
        <translation>aria2c est absent de l’application</translation>
    </message>
    <message>
        <source>Invalid RPC response</source>
        <translation>Réponse RPC invalide</translation>
    </message>
    <message>
        <source>RPC error</source>
        <translation>Erreur RPC</translation>
    </message>
    <message>
        <source>addUri: invalid response</source>
        <translation>addUri : réponse invalide</translation>
    </message>
    <message>
        <source>addTorrent: invalid response</source>
        <translation>addTorrent : réponse invalide</translation>
    </message>
</context>
<context>
    <name>BrowserStep</name>
    <message>
        <source>Turn on the browser extension</source>
        <translation>Activez l’extension du navigateur</translation>
    </message>
    <message>
        <source>With the extension on, clicking a download link in your browser sends it straight to Vexlo.</source>
        <translation>Avec l’extension, un clic sur un lien de téléchargement dans le navigateur l’envoie directement à Vexlo.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Vexlo for your browser</source>
        <translation>Vexlo pour votre navigateur</translation>
    </message>
    <message>
        <source>Click “Open Browser Settings”.</source>
        <translation>Cliquez sur « Ouvrir les réglages des navigateurs ».</translation>
    </message>
    <message>
        <source>Click “Install” beside your browser.</source>
        <translation>Cliquez sur « Installer » à côté de votre navigateur.</translation>
    </message>
    <message>
        <source>Load the extension from the folder Vexlo shows you.</source>
        <translation>Chargez l’extension depuis le dossier que Vexlo vous montre.</translation>
    </message>
    <message>
        <source>Open Browser Settings</source>
        <translation>Ouvrir les réglages des navigateurs</translation>
    </message>
    <message>
        <source>Using another browser? You can add its extension later in Settings ▸ Browsers.</source>
        <translation>Un autre navigateur ? Ajoutez son extension plus tard dans Réglages ▸ Navigateurs.</translation>
    </message>
</context>
<context>
    <name>BrowsersModel</name>
    <message>
        <source>Not running</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Listening on 127.0.0.1:%1</source>
        <translation>À l’écoute sur 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>%1 can’t see it yet</source>
        <translation>%1 ne le voit pas encore</translation>
    </message>
    <message>
        <source>Not turned on in %1 yet</source>
        <translation>Pas encore activée dans %1</translation>
    </message>
    <message>
        <source>Enabled in %1</source>
        <translation>Activée dans %1</translation>
    </message>
    <message>
        <source>The extension could not be copied into Vexlo&apos;s data folder.</source>
        <translation>Impossible de copier l’extension dans le dossier de données de Vexlo.</translation>
    </message>
    <message>
        <source>Vexlo listens on port %1 from its next start.</source>
        <translation>Vexlo écoutera sur le port %1 à son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>BrowsersPane</name>
    <message>
        <source>Capture downloads from browsers</source>
        <translation>Récupérer les téléchargements des navigateurs</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Browser extension</source>
        <translation>Extension de navigateur</translation>
    </message>
    <message>
        <source>If clicking a download link does nothing: make sure the Vexlo extension is turned on and allowed on every website, then reload the page. Hold Alt while clicking to download with the browser instead.</source>
        <translation>Si un clic sur un lien ne fait rien : vérifiez que l’extension Vexlo est activée et autorisée sur tous les sites, puis rechargez la page. Maintenez Alt en cliquant pour télécharger avec le navigateur.</translation>
    </message>
    <message>
        <source>The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo when it is not running. Register the helper with each browser you use.</source>
        <translation>L’extension confie les téléchargements à Vexlo, et un petit programme d’aide peut lancer Vexlo s’il n’est pas ouvert. Enregistrez ce programme auprès de chaque navigateur utilisé.</translation>
    </message>
    <message>
        <source>Not run yet</source>
        <translation>Pas encore lancé</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Retirer de %1</translation>
    </message>
    <message>
        <source>Install for %1</source>
        <translation>Installer pour %1</translation>
    </message>
    <message>
        <source>Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox</source>
        <translation>Charger l’extension : Chromium, Chrome, Brave, Vivaldi, Firefox</translation>
    </message>
    <message>
        <source>1. Click “Show Extension Folder” below.
2. Open the browser’s extensions page (chrome://extensions, brave://extensions or vivaldi://extensions) and turn on Developer mode.
3. Click “Load unpacked” and choose that folder.
In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” and choose manifest.json in that folder.
(After the official release the extension can be installed from the Chrome Web Store.)</source>
        <translation>1. Cliquez sur « Afficher le dossier de l’extension » ci-dessous.
2. Ouvrez la page des extensions du navigateur (chrome://extensions, brave://extensions ou vivaldi://extensions) et activez le mode développeur.
3. Cliquez sur « Charger l’extension non empaquetée » et choisissez ce dossier.
Dans Firefox, ouvrez about:debugging, choisissez « Ce Firefox », cliquez sur « Charger un module complémentaire temporaire… » et choisissez manifest.json dans ce dossier.
(Après la sortie officielle, l’extension pourra s’installer depuis le Chrome Web Store.)</translation>
    </message>
    <message>
        <source>Show Extension Folder</source>
        <translation>Afficher le dossier de l’extension</translation>
    </message>
    <message>
        <source>Open Chrome Web Store</source>
        <translation>Ouvrir le Chrome Web Store</translation>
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
        <translation>Attrapez les liens sans y penser</translation>
    </message>
    <message>
        <source>Vexlo can pick up downloads on its own. You can change any of this later in Settings.</source>
        <translation>Vexlo peut récupérer les téléchargements tout seul. Tout cela se change plus tard dans les Réglages.</translation>
    </message>
    <message>
        <source>Drop to download</source>
        <translation>Déposez pour télécharger</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>Récupérer les liens copiés</translation>
    </message>
    <message>
        <source>Copy a download or video link and Vexlo starts it. Passwords are never read.</source>
        <translation>Copiez un lien de téléchargement ou de vidéo et Vexlo s’en charge. Les mots de passe ne sont jamais lus.</translation>
    </message>
    <message>
        <source>Drop onto the notch</source>
        <translation>Déposer en haut de l’écran</translation>
    </message>
    <message>
        <source>Drag a link, magnet or .torrent to the top of the screen.</source>
        <translation>Glissez un lien, un magnet ou un .torrent vers le haut de l’écran.</translation>
    </message>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>Ouvrir Vexlo à la connexion</translation>
    </message>
    <message>
        <source>Vexlo lives in the tray and stays out of the way.</source>
        <translation>Vexlo se loge dans la zone de notification et se fait discret.</translation>
    </message>
</context>
<context>
    <name>Checksum</name>
    <message>
        <source>Could not read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Verify Checksum</source>
        <translation>Vérifier la somme de contrôle</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). Leave it empty to just show the SHA-256.</source>
        <translation>Collez la somme de contrôle publiée pour ce fichier (MD5, SHA-1, SHA-256 ou SHA-512). Laissez vide pour afficher seulement le SHA-256.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Checksum matches ✓</source>
        <translation>La somme de contrôle correspond ✓</translation>
    </message>
    <message>
        <source>Checksum does NOT match</source>
        <translation>La somme de contrôle ne correspond PAS</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Attendu :</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Obtenu :</translation>
    </message>
    <message>
        <source>The file may be corrupted or altered. Download it again from a source you trust.</source>
        <translation>Le fichier est peut-être abîmé ou modifié. Téléchargez-le à nouveau depuis une source de confiance.</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Ce n’est pas une somme de contrôle</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file: its digits, “sha256:DIGITS”, a line of sha256sum (“DIGITS  NAME”) or “SHA256 (NAME) = DIGITS”.</source>
        <translation>Collez la somme publiée pour ce fichier : ses chiffres, « sha256:DIGITS », une ligne de sha256sum (« DIGITS  NAME ») ou « SHA256 (NAME) = DIGITS ».</translation>
    </message>
</context>
<context>
    <name>ClipboardWatcher</name>
    <message>
        <source>Copied link · downloading</source>
        <translation>Lien copié · téléchargement</translation>
    </message>
    <message numerus="yes">
        <source>%n links captured</source>
        <translation>
            <numerusform>%n lien récupéré</numerusform>
            <numerusform>%n liens récupérés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandServer</name>
    <message>
        <source>added: %1</source>
        <translation>ajouté : %1</translation>
    </message>
    <message>
        <source>already downloading: %1</source>
        <translation>déjà en cours : %1</translation>
    </message>
    <message>
        <source>already downloaded: %1</source>
        <translation>déjà téléchargé : %1</translation>
    </message>
    <message>
        <source>refused: %1 (%2)</source>
        <translation>refusé : %1 (%2)</translation>
    </message>
    <message>
        <source>(“vexlo add --again LINK” downloads it again)</source>
        <translation>(« vexlo add --again LINK » le télécharge à nouveau)</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <translation>téléchargement %1%</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>vérification</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installé</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>installé %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec : %1</translation>
    </message>
    <message>
        <source>paused all downloads</source>
        <translation>tous les téléchargements sont en pause</translation>
    </message>
    <message>
        <source>resumed all downloads</source>
        <translation>tous les téléchargements ont repris</translation>
    </message>
    <message>
        <source>no when-done action is counting down</source>
        <translation>aucune action de fin n’est en compte à rebours</translation>
    </message>
    <message>
        <source>the when-done action is cancelled</source>
        <translation>l’action de fin est annulée</translation>
    </message>
    <message>
        <source>Vexlo is quitting</source>
        <translation>Vexlo se ferme</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue : %1</translation>
    </message>
    <message>
        <source>No downloadable link found in: %1</source>
        <translation>Aucun lien téléchargeable dans : %1</translation>
    </message>
    <message>
        <source>no failed downloads</source>
        <translation>aucun téléchargement en échec</translation>
    </message>
    <message>
        <source>%1 is %2: only failed, paused or waiting downloads can be retried</source>
        <translation>%1 est %2 : seuls les téléchargements en échec, en pause ou en attente peuvent être relancés</translation>
    </message>
    <message>
        <source>retrying: %1</source>
        <translation>nouvelle tentative : %1</translation>
    </message>
    <message>
        <source>removed with its files: %1</source>
        <translation>retiré avec ses fichiers : %1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>retiré : %1</translation>
    </message>
    <message numerus="yes">
        <source>cleared %n completed download(s); their files stay</source>
        <translation>
            <numerusform>%n téléchargement terminé effacé ; le fichier reste</numerusform>
            <numerusform>%n téléchargements terminés effacés ; les fichiers restent</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vexlo verify ID|FILE [CHECKSUM]</source>
        <translation>usage : vexlo verify ID|FILE [CHECKSUM]</translation>
    </message>
    <message>
        <source>no finished file for %1: %2</source>
        <translation>aucun fichier terminé pour %1 : %2</translation>
    </message>
    <message>
        <source>no finished file for %1</source>
        <translation>aucun fichier terminé pour %1</translation>
    </message>
    <message>
        <source>“vexlo components install” installs what is missing.</source>
        <translation>« vexlo components install » installe ce qui manque.</translation>
    </message>
    <message>
        <source>yt-dlp and ffmpeg are installed</source>
        <translation>yt-dlp et ffmpeg sont installés</translation>
    </message>
    <message>
        <source>saved: %1</source>
        <translation>enregistré : %1</translation>
    </message>
</context>
<context>
    <name>ComponentInstaller</name>
    <message>
        <source>Checksum mismatch – the downloaded file may be corrupted</source>
        <translation>Somme de contrôle différente – le fichier téléchargé est peut-être abîmé</translation>
    </message>
    <message>
        <source>Invalid component description</source>
        <translation>Description de composant invalide</translation>
    </message>
    <message>
        <source>%1 has no integrity information</source>
        <translation>%1 n’a pas d’information d’intégrité</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unzip failed: %1</source>
        <translation>Échec de la décompression : %1</translation>
    </message>
    <message>
        <source>%1 not found in the archive</source>
        <translation>%1 introuvable dans l’archive</translation>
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
        <translation>Impossible de télécharger la liste des sommes de contrôle</translation>
    </message>
    <message>
        <source>Video downloads need extra components</source>
        <translation>Les vidéos ont besoin de composants supplémentaires</translation>
    </message>
    <message>
        <source>Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. You can manage components with “vexlo components”.</source>
        <translation>Pour les vidéos, Vexlo doit télécharger %1 (environ %2 Mo), une seule fois. Gérez les composants avec « vexlo components ».</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Video components are not installed. Install them with “vexlo components install”, then retry with “vexlo retry all-failed”.</source>
        <translation>Les composants vidéo ne sont pas installés. Installez-les avec « vexlo components install », puis relancez avec « vexlo retry all-failed ».</translation>
    </message>
    <message>
        <source>No build available for %1</source>
        <translation>Aucune version disponible pour %1</translation>
    </message>
    <message>
        <source>No checksum found for %1</source>
        <translation>Aucune somme de contrôle pour %1</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <translation>Impossible de télécharger %1 : %2</translation>
    </message>
</context>
<context>
    <name>ComponentSection</name>
    <message>
        <source>Used for</source>
        <translation>Sert à</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Non téléchargé</translation>
    </message>
    <message>
        <source>%1 download</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>Installé · %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Mettre à jour %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Réessayer %1</translation>
    </message>
    <message>
        <source>≈ %1 MB</source>
        <translation>≈ %1 Mo</translation>
    </message>
</context>
<context>
    <name>ComponentSpec</name>
    <message>
        <source>Fetches video and audio from supported sites</source>
        <translation>Récupère la vidéo et l’audio des sites pris en charge</translation>
    </message>
    <message>
        <source>Merges video and audio for high-quality downloads, converts to MP3/M4A</source>
        <translation>Assemble vidéo et audio pour la haute qualité, convertit en MP3/M4A</translation>
    </message>
</context>
<context>
    <name>ComponentsPane</name>
    <message>
        <source>To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads – get them one at a time when you need them, or all at once.</source>
        <translation>Pour garder un installateur léger, Vexlo n’embarque que le moteur de fichiers et de torrents. Les composants ci-dessous servent aux vidéos – récupérez-les un par un au besoin, ou tous d’un coup.</translation>
    </message>
    <message>
        <source>Download All (%1 MB)</source>
        <translation>Tout télécharger (%1 Mo)</translation>
    </message>
    <message>
        <source>All components installed</source>
        <translation>Tous les composants sont installés</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Sert à</translation>
    </message>
    <message>
        <source>Multi-connection file downloads, torrents, magnets</source>
        <translation>Fichiers en multiconnexion, torrents, magnets</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Included with the app</source>
        <translation>Fourni avec l’application</translation>
    </message>
    <message>
        <source>Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.</source>
        <translation>Les composants viennent de leurs pages de publication officielles, sont vérifiés par SHA-256 avant installation et rangés dans %1.</translation>
    </message>
</context>
<context>
    <name>DashboardFigures</name>
    <message>
        <source>Smart · tuning automatically</source>
        <translation>Intelligent · réglage automatique</translation>
    </message>
    <message>
        <source>Scheduled limit · %1</source>
        <translation>Limite programmée · %1</translation>
    </message>
    <message>
        <source>Smart · uploads held to %1</source>
        <translation>Intelligent · envois limités à %1</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Limited · %1</source>
        <translation>Limité · %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Aujourd’hui : %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>Erreur du moteur</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Download engine status</source>
        <translation>État du moteur de téléchargement</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ENVOI</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>RÉCEPTION</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Vexlo keeps running</source>
        <translation>Vexlo continue de tourner</translation>
    </message>
    <message>
        <source>Your downloads go on. To open the window again, start Vexlo from the applications menu or choose Open Vexlo there.</source>
        <translation>Vos téléchargements continuent. Pour rouvrir la fenêtre, lancez Vexlo depuis le menu des applications ou choisissez « Ouvrir Vexlo ».</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Could not create the diagnostics file</source>
        <translation>Impossible de créer le fichier de diagnostic</translation>
    </message>
</context>
<context>
    <name>DoneAction</name>
    <message>
        <source>Sleep Now</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in 30 seconds.</source>
        <translation>Votre ordinateur se mettra en veille dans 30 secondes.</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Éteindre maintenant</translation>
    </message>
    <message>
        <source>Your computer will shut down in 30 seconds.</source>
        <translation>Votre ordinateur s’éteindra dans 30 secondes.</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Quitter maintenant</translation>
    </message>
    <message>
        <source>Vexlo will quit in 30 seconds.</source>
        <translation>Vexlo se fermera dans 30 secondes.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Put the computer to sleep</source>
        <translation>Mettre l’ordinateur en veille</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Éteindre l’ordinateur</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Quitter Vexlo</translation>
    </message>
    <message>
        <source>All downloads are finished</source>
        <translation>Tous les téléchargements sont terminés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>this system offers no power control</source>
        <translation>ce système ne permet pas de gérer l’alimentation</translation>
    </message>
</context>
<context>
    <name>DownloadFilter</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actifs</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Vexlo has a problem with its saved downloads</source>
        <translation>Vexlo a un souci avec ses téléchargements enregistrés</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>l’archive est illisible</translation>
    </message>
    <message>
        <source>needs %1 of free space</source>
        <translation>il faut %1 d’espace libre</translation>
    </message>
    <message>
        <source>the disk is nearly full</source>
        <translation>le disque est presque plein</translation>
    </message>
    <message>
        <source>Not unpacked</source>
        <translation>Non décompressé</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Not a link Vexlo can download</source>
        <translation>Vexlo ne peut pas télécharger ce lien</translation>
    </message>
    <message>
        <source>Cookies, referrer and user agent cannot hold line breaks</source>
        <translation>Les cookies, le référent et l’agent utilisateur ne peuvent pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>The torrent file could not be read</source>
        <translation>Impossible de lire le fichier torrent</translation>
    </message>
    <message>
        <source>You already downloaded this</source>
        <translation>Vous l’avez déjà téléchargé</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Video pages are not downloaded by aria2</source>
        <translation>Les pages vidéo ne passent pas par aria2</translation>
    </message>
    <message>
        <source>Not enough disk space: needs %1, %2 free</source>
        <translation>Espace disque insuffisant : il faut %1, %2 libres</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>needs %1, %2 free</source>
        <translation>il faut %1, %2 libres</translation>
    </message>
    <message>
        <source>yt-dlp reported a file outside the download folder</source>
        <translation>yt-dlp a signalé un fichier hors du dossier de téléchargement</translation>
    </message>
    <message>
        <source>aria2 stopped unexpectedly: %1</source>
        <translation>aria2 s’est arrêté de façon inattendue : %1</translation>
    </message>
</context>
<context>
    <name>DownloadPage</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Effacer les terminés</translation>
    </message>
</context>
<context>
    <name>DownloadSettingsModel</name>
    <message>
        <source>Uses the Limited speed from the Dashboard (%1).</source>
        <translation>Utilise la vitesse « Limité » du tableau de bord (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Fetching info</source>
        <translation>Récupération des infos</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Waiting for network</source>
        <translation>En attente du réseau</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programmé</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>En partage</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>DownloadsPane</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>Ranger les téléchargements par type dans des sous-dossiers</translation>
    </message>
    <message>
        <source>Speed &amp; connections</source>
        <translation>Vitesse et connexions</translation>
    </message>
    <message>
        <source>Simultaneous downloads: %1</source>
        <translation>Téléchargements simultanés : %1</translation>
    </message>
    <message>
        <source>Connections per file: %1</source>
        <translation>Connexions par fichier : %1</translation>
    </message>
    <message>
        <source>Smart speed</source>
        <translation>Vitesse intelligente</translation>
    </message>
    <message>
        <source>Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.</source>
        <translation>Vexlo s’ajuste pendant les téléchargements : il choisit combien en lancer à la fois selon la bande passante mesurée, et freine les envois pour ne pas ralentir vos téléchargements. Il ne peut pas dépasser votre connexion.</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>KB/s (0 = unlimited)</source>
        <translation>Ko/s (0 = illimité)</translation>
    </message>
    <message>
        <source>After downloading</source>
        <translation>Après le téléchargement</translation>
    </message>
    <message>
        <source>Unpack archives automatically (zip, rar, 7z, tar)</source>
        <translation>Décompresser les archives automatiquement (zip, rar, 7z, tar)</translation>
    </message>
    <message>
        <source>Move the archive to the Trash after unpacking</source>
        <translation>Mettre l’archive à la corbeille après décompression</translation>
    </message>
    <message>
        <source>When all downloads finish</source>
        <translation>Quand tout est téléchargé</translation>
    </message>
    <message>
        <source>Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.</source>
        <translation>S’applique une fois, après un compte à rebours de 30 secondes annulable, puis revient à « Ne rien faire ».</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Only download during set hours</source>
        <translation>Télécharger seulement aux heures choisies</translation>
    </message>
    <message>
        <source>Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.</source>
        <translation>En dehors de ces heures, les nouveaux téléchargements attendent en « Programmé ». Cliquez sur Reprendre pour en lancer un quand même.</translation>
    </message>
    <message>
        <source>Limit speed during set hours</source>
        <translation>Limiter la vitesse aux heures choisies</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Resume unfinished downloads when Vexlo launches</source>
        <translation>Reprendre les téléchargements inachevés au lancement de Vexlo</translation>
    </message>
    <message>
        <source>Pause when the network drops and resume when it returns</source>
        <translation>Mettre en pause quand le réseau tombe et reprendre à son retour</translation>
    </message>
    <message>
        <source>Retry on error: %1 times</source>
        <translation>Réessayer en cas d’erreur : %1 fois</translation>
    </message>
    <message>
        <source>Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).</source>
        <translation>Vexlo enregistre la progression de chaque fichier. Après un arrêt, une coupure réseau ou la fermeture de l’application, les téléchargements reprennent là où ils s’étaient arrêtés (si le serveur accepte les requêtes partielles – la plupart le font).</translation>
    </message>
    <message>
        <source>Changes to connections per file apply to new downloads after restarting Vexlo.</source>
        <translation>Le nombre de connexions par fichier s’applique aux nouveaux téléchargements après un redémarrage de Vexlo.</translation>
    </message>
</context>
<context>
    <name>DragDescription</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent file</source>
        <translation>Fichier torrent</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>Lien magnet</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Add Link</source>
        <translation>Ajouter un lien</translation>
    </message>
</context>
<context>
    <name>FileCategory</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The server sent more data than expected</source>
        <translation>Le serveur a envoyé plus de données que prévu</translation>
    </message>
    <message>
        <source>The server stopped responding</source>
        <translation>Le serveur ne répond plus</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Components are only downloaded over secure (HTTPS) links</source>
        <translation>Les composants ne sont téléchargés que par des liens sécurisés (HTTPS)</translation>
    </message>
    <message>
        <source>Server returned error %1</source>
        <translation>Le serveur a renvoyé l’erreur %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
</context>
<context>
    <name>Fmt</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>FolderStep</name>
    <message>
        <source>Where downloads go</source>
        <translation>Où vont les téléchargements</translation>
    </message>
    <message>
        <source>Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.</source>
        <translation>Vexlo range les fichiers terminés par type : fini de fouiller dans un grand tas de téléchargements.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>Ranger les téléchargements par type dans des sous-dossiers</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>Ouvrir Vexlo à la connexion</translation>
    </message>
    <message>
        <source>Show task bar icon</source>
        <translation>Afficher l’icône dans la barre des tâches</translation>
    </message>
    <message>
        <source>Notify when a download finishes</source>
        <translation>Prévenir à la fin d’un téléchargement</translation>
    </message>
    <message>
        <source>Link capture</source>
        <translation>Capture des liens</translation>
    </message>
    <message>
        <source>Drag and drop onto the notch (torrents, magnets, links)</source>
        <translation>Glisser-déposer en haut de l’écran (torrents, magnets, liens)</translation>
    </message>
    <message>
        <source>Show download progress beside the notch</source>
        <translation>Afficher la progression en haut de l’écran</translation>
    </message>
    <message>
        <source>Global shortcut %1: download the link on the clipboard</source>
        <translation>Raccourci global %1 : télécharger le lien du presse-papiers</translation>
    </message>
    <message>
        <source>Clipboard capture</source>
        <translation>Capture du presse-papiers</translation>
    </message>
    <message>
        <source>When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.</source>
        <translation>Quand vous copiez un lien vers un format de téléchargement courant, Vexlo le récupère et lance le téléchargement. Les liens copiés dans Vexlo et les éléments masqués du presse-papiers (comme les mots de passe) sont ignorés.</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>Récupérer les liens copiés</translation>
    </message>
    <message>
        <source>Start downloading right away (off: ask first)</source>
        <translation>Lancer tout de suite (désactivé : demander d’abord)</translation>
    </message>
    <message>
        <source>Video and music pages</source>
        <translation>Pages de vidéo et de musique</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart Vexlo to apply the new language.</source>
        <translation>Redémarrez Vexlo pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Welcome guide</source>
        <translation>Guide de bienvenue</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Default app</source>
        <translation>Application par défaut</translation>
    </message>
    <message>
        <source>Open magnet links and .torrent files with Vexlo</source>
        <translation>Ouvrir les liens magnet et les fichiers .torrent avec Vexlo</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Définir par défaut</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsModel</name>
    <message>
        <source>Could not set as default: %1</source>
        <translation>Impossible de définir par défaut : %1</translation>
    </message>
    <message>
        <source>Vexlo is now the default app.</source>
        <translation>Vexlo est maintenant l’application par défaut.</translation>
    </message>
</context>
<context>
    <name>HotkeyManager</name>
    <message>
        <source>Link added</source>
        <translation>Lien ajouté</translation>
    </message>
    <message>
        <source>From clipboard · %1</source>
        <translation>Depuis le presse-papiers · %1</translation>
    </message>
    <message>
        <source>No links on the clipboard</source>
        <translation>Aucun lien dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy a link, then press %1.</source>
        <translation>Copiez un lien, puis appuyez sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n links added</source>
        <translation>
            <numerusform>%n lien ajouté</numerusform>
            <numerusform>%n liens ajoutés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IslandStatus</name>
    <message>
        <source>No active downloads</source>
        <translation>Aucun téléchargement en cours</translation>
    </message>
    <message numerus="yes">
        <source>%n downloading</source>
        <translation>
            <numerusform>%n en cours</numerusform>
            <numerusform>%n en cours</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a link or .torrent here</source>
        <translation>Glissez un lien ou un .torrent ici</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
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
        <translation>Zone de dépôt Vexlo</translation>
    </message>
    <message>
        <source>Try a file link, video page, magnet or .torrent</source>
        <translation>Essayez un lien de fichier, une page vidéo, un magnet ou un .torrent</translation>
    </message>
</context>
<context>
    <name>IslandWindow</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Zone de dépôt Vexlo</translation>
    </message>
</context>
<context>
    <name>LicenseSheet</name>
    <message>
        <source>%1 License</source>
        <translation>Licence %1</translation>
    </message>
    <message>
        <source>License file</source>
        <translation>Fichier de licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LinkClassifier</name>
    <message>
        <source>Magnet link</source>
        <translation>Lien magnet</translation>
    </message>
</context>
<context>
    <name>LinkUpdate</name>
    <message>
        <source>Update Link</source>
        <translation>Mettre à jour le lien</translation>
    </message>
    <message>
        <source>Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.</source>
        <translation>Collez un nouveau lien vers le même fichier. Vexlo garde ce qui est déjà téléchargé et reprend à partir de là.</translation>
    </message>
    <message>
        <source>Update and Resume</source>
        <translation>Mettre à jour et reprendre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>That link can&apos;t be used</source>
        <translation>Ce lien n’est pas utilisable</translation>
    </message>
    <message>
        <source>Paste a direct link to the file (http, https or ftp).</source>
        <translation>Collez un lien direct vers le fichier (http, https ou ftp).</translation>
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
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.</source>
        <translation>Copiez ou cliquez sur un lien, glissez un .torrent sur la zone du haut de l’écran, ou collez un lien avec +.</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Try a different name or link.</source>
        <translation>Essayez un autre nom ou lien.</translation>
    </message>
    <message>
        <source>Nothing in %1</source>
        <translation>Rien dans %1</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Aucun téléchargement pour l’instant</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>%1 active · %2</source>
        <translation>%1 en cours · %2</translation>
    </message>
    <message>
        <source>Download the copied link?</source>
        <translation>Télécharger le lien copié ?</translation>
    </message>
    <message numerus="yes">
        <source>Download %n copied links?</source>
        <translation>
            <numerusform>Télécharger %n lien copié ?</numerusform>
            <numerusform>Télécharger les %n liens copiés ?</numerusform>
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
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Video components</source>
        <translation>Composants vidéo</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Aucun téléchargement pour l’instant</translation>
    </message>
    <message>
        <source>Paste a link or drop it on the notch.</source>
        <translation>Collez un lien ou déposez-le sur la zone du haut de l’écran.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Open Vexlo</source>
        <translation>Ouvrir Vexlo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Quitter Vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Vexlo</source>
        <translation>
            <numerusform>%n autre dans Vexlo</numerusform>
            <numerusform>%n autres dans Vexlo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPresenter</name>
    <message>
        <source>Open Vexlo</source>
        <translation>Ouvrir Vexlo</translation>
    </message>
    <message>
        <source>Open Downloads Folder</source>
        <translation>Ouvrir le dossier des téléchargements</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Quitter Vexlo</translation>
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
        <translation>vexlo-native-host n’est pas installé : %1 ne peut pas joindre Vexlo.</translation>
    </message>
    <message>
        <source>This build of Vexlo lacks the manifest for %1.</source>
        <translation>Cette version de Vexlo n’a pas le manifeste pour %1.</translation>
    </message>
    <message>
        <source>Could not register Vexlo with %1: %2</source>
        <translation>Impossible d’enregistrer Vexlo auprès de %1 : %2</translation>
    </message>
    <message>
        <source>Could not remove Vexlo from %1: %2</source>
        <translation>Impossible de retirer Vexlo de %1 : %2</translation>
    </message>
</context>
<context>
    <name>NotchDropController</name>
    <message>
        <source>Link not recognized</source>
        <translation>Lien non reconnu</translation>
    </message>
    <message>
        <source>Added to Vexlo</source>
        <translation>Ajouté à Vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads added</source>
        <translation>
            <numerusform>%n téléchargement ajouté</numerusform>
            <numerusform>%n téléchargements ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>Lien magnet</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Your browser can’t see it yet</source>
        <translation>Votre navigateur ne le voit pas encore</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Pas encore activée</translation>
    </message>
    <message>
        <source>Enabled in your browser</source>
        <translation>Activée dans votre navigateur</translation>
    </message>
</context>
<context>
    <name>OnboardingRail</name>
    <message>
        <source>Downloads, handled.</source>
        <translation>Les téléchargements, c’est réglé.</translation>
    </message>
    <message>
        <source>Made by the Vexlo developers</source>
        <translation>Conçu par les développeurs de Vexlo</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Start Using Vexlo</source>
        <translation>Commencer avec Vexlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>OpenSource</name>
    <message>
        <source>Multi-connection HTTP/FTP, BitTorrent and magnet downloads</source>
        <translation>Téléchargements HTTP/FTP multiconnexion, BitTorrent et magnet</translation>
    </message>
    <message>
        <source>Merges video and audio, converts to MP3/M4A</source>
        <translation>Assemble vidéo et audio, convertit en MP3/M4A</translation>
    </message>
    <message>
        <source>Downloads video and audio from supported sites</source>
        <translation>Télécharge la vidéo et l’audio des sites pris en charge</translation>
    </message>
    <message>
        <source>Application framework: windows, networking, settings</source>
        <translation>Cadre d’application : fenêtres, réseau, réglages</translation>
    </message>
    <message>
        <source>Asynchronous work written as coroutines</source>
        <translation>Traitements asynchrones écrits en coroutines</translation>
    </message>
    <message>
        <source>%1 is missing from this build. Install the package it comes from and build Vexlo again.</source>
        <translation>%1 manque dans cette version. Installez le paquet qui le fournit et recompilez Vexlo.</translation>
    </message>
</context>
<context>
    <name>OpenSourceModel</name>
    <message>
        <source>%1 (not downloaded)</source>
        <translation>%1 (non téléchargé)</translation>
    </message>
</context>
<context>
    <name>OpenSourcePane</name>
    <message>
        <source>Vexlo uses the open-source software below, run as separate programs. To keep the installer small the source code is not bundled – download each one or all of them here, matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.</source>
        <translation>Vexlo utilise les logiciels libres ci-dessous, lancés comme programmes séparés. Pour garder un installateur léger, leur code source n’est pas inclus : téléchargez-le ici, un par un ou tout d’un coup, dans les versions exactes de cet ordinateur. Les fichiers sont enregistrés dans Documents/Vexlo/Archives.</translation>
    </message>
    <message>
        <source>Download All Source Code</source>
        <translation>Télécharger tout le code source</translation>
    </message>
    <message>
        <source>GPL</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>bundled</source>
        <translation>inclus</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Sert à</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Voir la licence</translation>
    </message>
    <message>
        <source>View the %1 license</source>
        <translation>Voir la licence de %1</translation>
    </message>
    <message>
        <source>Project Page</source>
        <translation>Page du projet</translation>
    </message>
    <message>
        <source>%1 project page</source>
        <translation>Page du projet %1</translation>
    </message>
    <message>
        <source>Download Source %1</source>
        <translation>Télécharger le code source de %1</translation>
    </message>
    <message>
        <source>Source on Project Site</source>
        <translation>Code source sur le site du projet</translation>
    </message>
    <message>
        <source>Build info:</source>
        <translation>Infos de compilation :</translation>
    </message>
    <message>
        <source>Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs by e-mail, or with questions about their licences. This offer is valid for at least 3 years from the day you received this version of Vexlo.</source>
        <translation>Offre écrite : toute personne peut nous demander par e-mail à vexlo@ombrel.com le code source de ces programmes, ou poser des questions sur leurs licences. Cette offre est valable au moins 3 ans à compter du jour où vous avez reçu cette version de Vexlo.</translation>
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
        <translation>Par défaut</translation>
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
        <translation>Choisissez une qualité pour cette vidéo. « Par défaut » la télécharge en %1.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QualityContent</name>
    <message>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>Collez un lien…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
</context>
<context>
    <name>ReadyContent</name>
    <message>
        <source>Drop to download</source>
        <translation>Déposez pour télécharger</translation>
    </message>
</context>
<context>
    <name>RecentCard</name>
    <message>
        <source>RECENT</source>
        <translation>RÉCENTS</translation>
    </message>
    <message>
        <source>Finished downloads will show up here.</source>
        <translation>Les téléchargements terminés apparaîtront ici.</translation>
    </message>
    <message>
        <source>Recent downloads</source>
        <translation>Téléchargements récents</translation>
    </message>
</context>
<context>
    <name>RecentRow</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>RelativeDate</name>
    <message>
        <source>last year</source>
        <translation>l’an dernier</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>il y a %1 ans</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>l’an prochain</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>dans %1 ans</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>le mois dernier</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>il y a %1 mois</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>le mois prochain</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>dans %1 mois</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semaine dernière</translation>
    </message>
    <message>
        <source>%1 weeks ago</source>
        <translation>il y a %1 semaines</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>la semaine prochaine</translation>
    </message>
    <message>
        <source>in %1 weeks</source>
        <translation>dans %1 semaines</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>dans %1 jours</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>il y a 1 heure</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>il y a %1 heures</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>dans 1 heure</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>dans %1 heures</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>il y a 1 minute</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>dans 1 minute</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>dans %1 minutes</translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>il y a 1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds ago</source>
        <translation>il y a %1 secondes</translation>
    </message>
    <message>
        <source>in 1 second</source>
        <translation>dans 1 seconde</translation>
    </message>
    <message>
        <source>in %1 seconds</source>
        <translation>dans %1 secondes</translation>
    </message>
    <message>
        <source>now</source>
        <translation>à l’instant</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Choose the Download Folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings sections</source>
        <translation>Sections des réglages</translation>
    </message>
</context>
<context>
    <name>SettingsWindowModel</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Open source</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Add Link (Ctrl+N)</source>
        <translation>Ajouter un lien (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>FOLDERS</source>
        <translation>DOSSIERS</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>SidebarFolderRow</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>SpeedLimitCard</name>
    <message>
        <source>SPEED LIMIT</source>
        <translation>LIMITE DE VITESSE</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Smart: Vexlo tunes speed automatically</source>
        <translation>Intelligent : Vexlo règle la vitesse tout seul</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limité</translation>
    </message>
</context>
<context>
    <name>TargetedContent</name>
    <message>
        <source>Release to download</source>
        <translation>Relâchez pour télécharger</translation>
    </message>
</context>
<context>
    <name>TaskContextMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <translation>Vérifier la somme de contrôle…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Update Link…</source>
        <translation>Mettre à jour le lien…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Remove and Move File to Trash</source>
        <translation>Retirer et mettre le fichier à la corbeille</translation>
    </message>
</context>
<context>
    <name>TaskIds</name>
    <message>
        <source>no download id given</source>
        <translation>aucun identifiant de téléchargement donné</translation>
    </message>
    <message>
        <source>no download has the id %1</source>
        <translation>aucun téléchargement n’a l’identifiant %1</translation>
    </message>
    <message>
        <source>%1 is the start of %2 download ids: give more of it</source>
        <translation>%1 est le début de %2 identifiants : donnez-en davantage</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
</context>
<context>
    <name>TaskListing</name>
    <message>
        <source>retrying in %1 s</source>
        <translation>nouvel essai dans %1 s</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>outside the download hours</source>
        <translation>hors des heures de téléchargement</translation>
    </message>
    <message>
        <source>no peers</source>
        <translation>aucun pair</translation>
    </message>
    <message>
        <source>no downloads</source>
        <translation>aucun téléchargement</translation>
    </message>
</context>
<context>
    <name>TaskPresentation</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Waiting for video components…</source>
        <translation>En attente des composants vidéo…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 source</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation>
            <numerusform>%n source</numerusform>
            <numerusform>%n sources</numerusform>
        </translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>The date a download finished, as a QDate::toString() format (&quot;Dec 13, 2026&quot;).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Retry (resume)</source>
        <translation>Réessayer (reprendre)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>TaskStore</name>
    <message>
        <source>not a list Vexlo can read</source>
        <translation>pas une liste lisible par Vexlo</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). It was kept as %3.</source>
        <translation>%1 est illisible (%2). Il a été conservé sous le nom %3.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), nor moved aside; changes cannot be saved.</source>
        <translation>%1 est illisible (%2) et n’a pas pu être mis de côté ; les changements ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>Vexlo cannot save its downloads (%1). It keeps trying.</source>
        <translation>Vexlo n’arrive pas à enregistrer ses téléchargements (%1). Il continue d’essayer.</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
</context>
<context>
    <name>TimeRangeRow</name>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>TorrentPane</name>
    <message>
        <source>Seed</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Keep seeding after a download finishes</source>
        <translation>Continuer à partager après le téléchargement</translation>
    </message>
    <message>
        <source>Stop seeding at ratio</source>
        <translation>Arrêter le partage au ratio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Enable DHT (find peers without a tracker)</source>
        <translation>Activer le DHT (trouver des pairs sans tracker)</translation>
    </message>
    <message>
        <source>BitTorrent port</source>
        <translation>Port BitTorrent</translation>
    </message>
    <message>
        <source>Drag a .torrent file or magnet link onto the notch to start downloading.</source>
        <translation>Glissez un fichier .torrent ou un lien magnet en haut de l’écran pour lancer le téléchargement.</translation>
    </message>
    <message>
        <source>Changes in this section apply after restarting Vexlo.</source>
        <translation>Ces changements s’appliquent au prochain démarrage de Vexlo.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>Updates are off in test builds</source>
        <translation>Les mises à jour sont désactivées dans les versions de test</translation>
    </message>
    <message>
        <source>This build has no update service. New versions of Vexlo come with your system&apos;s package manager.</source>
        <translation>Cette version n’a pas de service de mise à jour. Les nouvelles versions de Vexlo arrivent par le gestionnaire de paquets du système.</translation>
    </message>
</context>
<context>
    <name>VideoEngine</name>
    <message>
        <source>Video components are not installed – Vexlo will offer to download them when you click Download</source>
        <translation>Les composants vidéo ne sont pas installés – Vexlo proposera de les télécharger quand vous cliquerez sur Télécharger</translation>
    </message>
    <message>
        <source>yt-dlp not found</source>
        <translation>yt-dlp introuvable</translation>
    </message>
    <message>
        <source>Could not read video info</source>
        <translation>Impossible de lire les infos de la vidéo</translation>
    </message>
    <message>
        <source>yt-dlp exited with code %1</source>
        <translation>yt-dlp s’est arrêté avec le code %1</translation>
    </message>
</context>
<context>
    <name>VideoOptionsGroup</name>
    <message>
        <source>Video options</source>
        <translation>Options vidéo</translation>
    </message>
    <message>
        <source>Fetching video info…</source>
        <translation>Récupération des infos de la vidéo…</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Playlist entière</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Langues des sous-titres</translation>
    </message>
</context>
<context>
    <name>VideoPane</name>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Download subtitles (embedded in the video)</source>
        <translation>Télécharger les sous-titres (intégrés à la vidéo)</translation>
    </message>
    <message>
        <source>Ask for quality on the notch when a video link is captured</source>
        <translation>Demander la qualité en haut de l’écran quand un lien vidéo est capturé</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Use login cookies from</source>
        <translation>Utiliser les cookies de connexion de</translation>
    </message>
    <message>
        <source>Needed for private or age-restricted videos and for posts that require login.</source>
        <translation>Nécessaire pour les vidéos privées ou soumises à un âge minimum, et pour les publications qui demandent une connexion.</translation>
    </message>
    <message>
        <source>Video engine (yt-dlp)</source>
        <translation>Moteur vidéo (yt-dlp)</translation>
    </message>
    <message>
        <source>Update yt-dlp automatically every day</source>
        <translation>Mettre à jour yt-dlp automatiquement chaque jour</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Update yt-dlp Now</source>
        <translation>Mettre à jour yt-dlp maintenant</translation>
    </message>
</context>
<context>
    <name>VideoQuality</name>
    <message>
        <source>Best (any codec)</source>
        <translation>Meilleure (tout codec)</translation>
    </message>
    <message>
        <source>Compatible MP4 (H.264)</source>
        <translation>MP4 compatible (H.264)</translation>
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
        <translation>Audio seul – MP3</translation>
    </message>
    <message>
        <source>Audio only – M4A</source>
        <translation>Audio seul – M4A</translation>
    </message>
</context>
<context>
    <name>VideoSettingsModel</name>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Update failed: this yt-dlp comes with the system; update it with its package manager, or get Vexlo&apos;s own copy under Components.</source>
        <translation>Échec de la mise à jour : ce yt-dlp vient du système ; mettez-le à jour avec le gestionnaire de paquets, ou prenez la copie de Vexlo dans Composants.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Bienvenue dans Vexlo</translation>
    </message>
    <message>
        <source>One small app for every download on your computer. Setup takes about a minute.</source>
        <translation>Une petite application pour tous les téléchargements de votre ordinateur. La configuration prend environ une minute.</translation>
    </message>
    <message>
        <source>Fast, resumable downloads</source>
        <translation>Des téléchargements rapides et reprenables</translation>
    </message>
    <message>
        <source>Multi-connection downloads that pick up where they left off.</source>
        <translation>Plusieurs connexions, et la reprise là où ça s’était arrêté.</translation>
    </message>
    <message>
        <source>Video and music</source>
        <translation>Vidéo et musique</translation>
    </message>
    <message>
        <source>Save videos and audio from supported sites, up to 4K.</source>
        <translation>Enregistrez vidéos et audio des sites pris en charge, jusqu’en 4K.</translation>
    </message>
    <message>
        <source>Torrents and magnets</source>
        <translation>Torrents et magnets</translation>
    </message>
    <message>
        <source>Drop a .torrent or magnet link on the notch and it starts.</source>
        <translation>Déposez un .torrent ou un lien magnet en haut de l’écran et c’est parti.</translation>
    </message>
    <message>
        <source>Tidy by default</source>
        <translation>Bien rangé d’office</translation>
    </message>
    <message>
        <source>Finished files are sorted into folders by type.</source>
        <translation>Les fichiers terminés sont rangés par type dans des dossiers.</translation>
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
        <translation>Réglages de Vexlo</translation>
    </message>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Bienvenue dans Vexlo</translation>
    </message>
    <message>
        <source>Add Download</source>
        <translation>Ajouter un téléchargement</translation>
    </message>
</context>
<context>
    <name>X11DragMonitor</name>
    <message>
        <source>The drop zone is not available in a Wayland session.</source>
        <translation>La zone de dépôt n’est pas disponible dans une session Wayland.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>Aucun affichage X11 disponible.</translation>
    </message>
    <message>
        <source>The X server lacks the XFixes or XInput 2 extension the drop zone needs.</source>
        <translation>Il manque au serveur X l’extension XFixes ou XInput 2 dont la zone de dépôt a besoin.</translation>
    </message>
</context>
<context>
    <name>X11HotkeyGrabber</name>
    <message>
        <source>Global shortcuts are not available in a Wayland session.</source>
        <translation>Les raccourcis globaux ne sont pas disponibles dans une session Wayland.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>Aucun affichage X11 disponible.</translation>
    </message>
</context>
</TS>
