<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutModel</name>
    <message>
        <source>Export Diagnostics</source>
        <translation>診断情報を書き出す</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
</context>
<context>
    <name>AboutPane</name>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Send diagnostics</source>
        <translation>診断情報を送る</translation>
    </message>
    <message>
        <source>Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail to vexlo@ombrel.com. Cookies and link tokens are left out.</source>
        <translation>Vexlo のログと設定の概要を .zip に保存します。vexlo@ombrel.com へのメールに添付してください。Cookie やリンクのトークンは含まれません。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報を書き出す</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>アップデートを自動でダウンロード</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <translation>最終確認: %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. Their source code is available under “Open Source”.</source>
        <translation>Vexlo は aria2 (GPLv2)、yt-dlp (Unlicense)、FFmpeg (LGPL/GPL) を別々のプログラムとして実行します。ソースコードは「オープンソース」から入手できます。</translation>
    </message>
</context>
<context>
    <name>ActiveTasksCard</name>
    <message>
        <source>ACTIVE TASKS</source>
        <translation>アクティブなタスク</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>SEEDING</source>
        <translation>シード中</translation>
    </message>
    <message>
        <source>Active downloads</source>
        <translation>進行中のダウンロード</translation>
    </message>
    <message numerus="yes">
        <source>Show all %n active downloads</source>
        <translation>
            <numerusform>進行中の %n 件をすべて表示</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddDownloadModel</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>マグネット</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message numerus="yes">
        <source>Download %n Links</source>
        <translation>
            <numerusform>%n 件のリンクをダウンロード</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>プレイリスト · 1 本</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>プレイリスト · %n 本</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddWindow</name>
    <message>
        <source>Choose .torrent File…</source>
        <translation>.torrent ファイルを選択…</translation>
    </message>
    <message>
        <source>Torrent files (*.torrent)</source>
        <translation>Torrent ファイル (*.torrent)</translation>
    </message>
    <message>
        <source>Metalink files (*.metalink *.meta4)</source>
        <translation>Metalink ファイル (*.metalink *.meta4)</translation>
    </message>
    <message>
        <source>Paste links (one per line)</source>
        <translation>リンクを貼り付け（1 行に 1 件）</translation>
    </message>
    <message>
        <source>Batch tip: photo_[01-50].jpg expands to 50 links.</source>
        <translation>ヒント：photo_[01-50].jpg は 50 件のリンクに展開されます。</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>No valid links yet</source>
        <translation>有効なリンクはまだありません</translation>
    </message>
    <message>
        <source>Force video mode</source>
        <translation>ビデオモードで取得</translation>
    </message>
    <message>
        <source>Use yt-dlp for sites not on the built-in list (1,800+ sites supported)</source>
        <translation>内蔵リストにないサイトにも yt-dlp を使う（1,800 以上のサイトに対応）</translation>
    </message>
    <message>
        <source>Add paused</source>
        <translation>一時停止で追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Aria2Engine</name>
    <message>
        <source>aria2 RPC is not responding</source>
        <translation>aria2 RPC が応答しません</translation>
    </message>
    <message>
        <source>aria2 RPC is not responding: %1</source>
        <translation>aria2 RPC が応答しません: %1</translation>
    </message>
    <message>
        <source>aria2 could not start (exit code %1)</source>
        <translation>aria2 を起動できませんでした（終了コード %1）</translation>
    </message>
    <message>
        <source>aria2 could not start: %1</source>
        <translation>aria2 を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>aria2 is not running</source>
        <translation>aria2 が動作していません</translation>
    </message>
    <message>
        <source>aria2c is missing from the app</source>
        <translation>アプリに aria2c がありません</translation>
    </message>
    <message>
        <source>Invalid RPC response</source>
        <translation>無効な RPC 応答</translation>
    </message>
    <message>
        <source>RPC error</source>
        <translation>RPC エラー</translation>
    </message>
    <message>
        <source>addUri: invalid response</source>
        <translation>addUri: 無効な応答</translation>
    </message>
    <message>
        <source>addTorrent: invalid response</source>
        <translation>addTorrent: 無効な応答</translation>
    </message>
</context>
<context>
    <name>BrowserStep</name>
    <message>
        <source>Turn on the browser extension</source>
        <translation>ブラウザ拡張機能をオンにする</translation>
    </message>
    <message>
        <source>With the extension on, clicking a download link in your browser sends it straight to Vexlo.</source>
        <translation>拡張機能をオンにすると、ブラウザでダウンロードリンクをクリックするだけで Vexlo に送られます。</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>Vexlo for your browser</source>
        <translation>ブラウザ用 Vexlo</translation>
    </message>
    <message>
        <source>Click “Open Browser Settings”.</source>
        <translation>「ブラウザ設定を開く」をクリックします。</translation>
    </message>
    <message>
        <source>Click “Install” beside your browser.</source>
        <translation>お使いのブラウザの横にある「インストール」をクリックします。</translation>
    </message>
    <message>
        <source>Load the extension from the folder Vexlo shows you.</source>
        <translation>Vexlo が表示するフォルダから拡張機能を読み込みます。</translation>
    </message>
    <message>
        <source>Open Browser Settings</source>
        <translation>ブラウザ設定を開く</translation>
    </message>
    <message>
        <source>Using another browser? You can add its extension later in Settings ▸ Browsers.</source>
        <translation>別のブラウザをお使いですか？あとで「設定 ▸ ブラウザ」から拡張機能を追加できます。</translation>
    </message>
</context>
<context>
    <name>BrowsersModel</name>
    <message>
        <source>Not running</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Listening on 127.0.0.1:%1</source>
        <translation>127.0.0.1:%1 で待機中</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>%1 can’t see it yet</source>
        <translation>%1 からはまだ見えません</translation>
    </message>
    <message>
        <source>Not turned on in %1 yet</source>
        <translation>%1 ではまだオンになっていません</translation>
    </message>
    <message>
        <source>Enabled in %1</source>
        <translation>%1 で有効</translation>
    </message>
    <message>
        <source>The extension could not be copied into Vexlo&apos;s data folder.</source>
        <translation>拡張機能を Vexlo のデータフォルダにコピーできませんでした。</translation>
    </message>
    <message>
        <source>Vexlo listens on port %1 from its next start.</source>
        <translation>Vexlo は次回の起動からポート %1 で待ち受けます。</translation>
    </message>
</context>
<context>
    <name>BrowsersPane</name>
    <message>
        <source>Capture downloads from browsers</source>
        <translation>ブラウザのダウンロードを取り込む</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Browser extension</source>
        <translation>ブラウザ拡張機能</translation>
    </message>
    <message>
        <source>If clicking a download link does nothing: make sure the Vexlo extension is turned on and allowed on every website, then reload the page. Hold Alt while clicking to download with the browser instead.</source>
        <translation>ダウンロードリンクをクリックしても何も起きない場合は、Vexlo 拡張機能がオンになっていて、すべてのサイトで許可されているか確認し、ページを再読み込みしてください。Alt を押しながらクリックするとブラウザでダウンロードします。</translation>
    </message>
    <message>
        <source>The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo when it is not running. Register the helper with each browser you use.</source>
        <translation>拡張機能はダウンロードを Vexlo に渡し、小さなヘルパープログラムが Vexlo が動いていないときに起動します。使うブラウザごとにヘルパーを登録してください。</translation>
    </message>
    <message>
        <source>Not run yet</source>
        <translation>まだ実行されていません</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>%1 から削除</translation>
    </message>
    <message>
        <source>Install for %1</source>
        <translation>%1 にインストール</translation>
    </message>
    <message>
        <source>Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox</source>
        <translation>拡張機能を読み込む: Chromium、Chrome、Brave、Vivaldi、Firefox</translation>
    </message>
    <message>
        <source>1. Click “Show Extension Folder” below.
2. Open the browser’s extensions page (chrome://extensions, brave://extensions or vivaldi://extensions) and turn on Developer mode.
3. Click “Load unpacked” and choose that folder.
In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” and choose manifest.json in that folder.
(After the official release the extension can be installed from the Chrome Web Store.)</source>
        <translation>1. 下の「拡張機能フォルダを表示」をクリックします。
2. ブラウザの拡張機能ページ（chrome://extensions、brave://extensions、vivaldi://extensions）を開き、デベロッパーモードをオンにします。
3. 「パッケージ化されていない拡張機能を読み込む」をクリックし、そのフォルダを選びます。
Firefox では about:debugging を開き、「この Firefox」を選んで「一時的なアドオンを読み込む…」をクリックし、そのフォルダの manifest.json を選びます。
（正式リリース後は Chrome ウェブストアからインストールできます。）</translation>
    </message>
    <message>
        <source>Show Extension Folder</source>
        <translation>拡張機能フォルダを表示</translation>
    </message>
    <message>
        <source>Open Chrome Web Store</source>
        <translation>Chrome ウェブストアを開く</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
</context>
<context>
    <name>CaptureStep</name>
    <message>
        <source>Grab links without thinking</source>
        <translation>リンクを気軽にキャッチ</translation>
    </message>
    <message>
        <source>Vexlo can pick up downloads on its own. You can change any of this later in Settings.</source>
        <translation>Vexlo はダウンロードを自動で拾えます。どれもあとから設定で変更できます。</translation>
    </message>
    <message>
        <source>Drop to download</source>
        <translation>ドロップしてダウンロード</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>コピーしたリンクを取り込む</translation>
    </message>
    <message>
        <source>Copy a download or video link and Vexlo starts it. Passwords are never read.</source>
        <translation>ダウンロードやビデオのリンクをコピーすると Vexlo が開始します。パスワードは読み取りません。</translation>
    </message>
    <message>
        <source>Drop onto the notch</source>
        <translation>上部のドロップ領域にドロップ</translation>
    </message>
    <message>
        <source>Drag a link, magnet or .torrent to the top of the screen.</source>
        <translation>リンク、マグネット、.torrent を画面の上部にドラッグします。</translation>
    </message>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>ログイン時に Vexlo を起動</translation>
    </message>
    <message>
        <source>Vexlo lives in the tray and stays out of the way.</source>
        <translation>Vexlo はトレイに常駐し、邪魔をしません。</translation>
    </message>
</context>
<context>
    <name>Checksum</name>
    <message>
        <source>Could not read the file</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Verify Checksum</source>
        <translation>チェックサムを検証</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). Leave it empty to just show the SHA-256.</source>
        <translation>このファイルの公開チェックサム（MD5、SHA-1、SHA-256、SHA-512）を貼り付けてください。空のままなら SHA-256 を表示するだけです。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Checksum matches ✓</source>
        <translation>チェックサムが一致しました ✓</translation>
    </message>
    <message>
        <source>Checksum does NOT match</source>
        <translation>チェックサムが一致しません</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>期待値:</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>実際の値:</translation>
    </message>
    <message>
        <source>The file may be corrupted or altered. Download it again from a source you trust.</source>
        <translation>ファイルが破損しているか改ざんされている可能性があります。信頼できる入手元からもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>チェックサムではありません</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file: its digits, “sha256:DIGITS”, a line of sha256sum (“DIGITS  NAME”) or “SHA256 (NAME) = DIGITS”.</source>
        <translation>このファイルの公開チェックサムを貼り付けてください：数字のみ、“sha256:DIGITS”、sha256sum の 1 行（“DIGITS  NAME”）、または “SHA256 (NAME) = DIGITS”。</translation>
    </message>
</context>
<context>
    <name>ClipboardWatcher</name>
    <message>
        <source>Copied link · downloading</source>
        <translation>コピーしたリンク · ダウンロード中</translation>
    </message>
    <message numerus="yes">
        <source>%n links captured</source>
        <translation>
            <numerusform>%n 件のリンクを取得しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandServer</name>
    <message>
        <source>added: %1</source>
        <translation>追加しました: %1</translation>
    </message>
    <message>
        <source>already downloading: %1</source>
        <translation>すでにダウンロード中: %1</translation>
    </message>
    <message>
        <source>already downloaded: %1</source>
        <translation>ダウンロード済み: %1</translation>
    </message>
    <message>
        <source>refused: %1 (%2)</source>
        <translation>拒否: %1 (%2)</translation>
    </message>
    <message>
        <source>(“vexlo add --again LINK” downloads it again)</source>
        <translation>（“vexlo add --again LINK” でもう一度ダウンロードできます）</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <translation>ダウンロード中 %1%</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>検証中</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>インストール済み %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>paused all downloads</source>
        <translation>すべてのダウンロードを一時停止しました</translation>
    </message>
    <message>
        <source>resumed all downloads</source>
        <translation>すべてのダウンロードを再開しました</translation>
    </message>
    <message>
        <source>no when-done action is counting down</source>
        <translation>カウントダウン中の完了後アクションはありません</translation>
    </message>
    <message>
        <source>the when-done action is cancelled</source>
        <translation>完了後アクションを取り消しました</translation>
    </message>
    <message>
        <source>Vexlo is quitting</source>
        <translation>Vexlo を終了しています</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>不明なコマンド: %1</translation>
    </message>
    <message>
        <source>No downloadable link found in: %1</source>
        <translation>ダウンロードできるリンクが見つかりません: %1</translation>
    </message>
    <message>
        <source>no failed downloads</source>
        <translation>失敗したダウンロードはありません</translation>
    </message>
    <message>
        <source>%1 is %2: only failed, paused or waiting downloads can be retried</source>
        <translation>%1 は「%2」です: 再試行できるのは失敗・一時停止・待機中のダウンロードだけです</translation>
    </message>
    <message>
        <source>retrying: %1</source>
        <translation>再試行中: %1</translation>
    </message>
    <message>
        <source>removed with its files: %1</source>
        <translation>ファイルごと削除しました: %1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>削除しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>cleared %n completed download(s); their files stay</source>
        <translation>
            <numerusform>完了した %n 件を一覧から消去しました（ファイルは残ります）</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vexlo verify ID|FILE [CHECKSUM]</source>
        <translation>使い方: vexlo verify ID|FILE [CHECKSUM]</translation>
    </message>
    <message>
        <source>no finished file for %1: %2</source>
        <translation>%1 に完成したファイルがありません: %2</translation>
    </message>
    <message>
        <source>no finished file for %1</source>
        <translation>%1 に完成したファイルがありません</translation>
    </message>
    <message>
        <source>“vexlo components install” installs what is missing.</source>
        <translation>“vexlo components install” で足りないものをインストールできます。</translation>
    </message>
    <message>
        <source>yt-dlp and ffmpeg are installed</source>
        <translation>yt-dlp と ffmpeg はインストール済みです</translation>
    </message>
    <message>
        <source>saved: %1</source>
        <translation>保存しました: %1</translation>
    </message>
</context>
<context>
    <name>ComponentInstaller</name>
    <message>
        <source>Checksum mismatch – the downloaded file may be corrupted</source>
        <translation>チェックサムが一致しません – ダウンロードしたファイルが破損している可能性があります</translation>
    </message>
    <message>
        <source>Invalid component description</source>
        <translation>コンポーネントの記述が無効です</translation>
    </message>
    <message>
        <source>%1 has no integrity information</source>
        <translation>%1 に整合性情報がありません</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>フォルダ %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Unzip failed: %1</source>
        <translation>展開に失敗しました: %1</translation>
    </message>
    <message>
        <source>%1 not found in the archive</source>
        <translation>アーカイブに %1 がありません</translation>
    </message>
</context>
<context>
    <name>ComponentListModel</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ComponentManager</name>
    <message>
        <source>Could not download the checksum list</source>
        <translation>チェックサム一覧をダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Video downloads need extra components</source>
        <translation>ビデオのダウンロードには追加コンポーネントが必要です</translation>
    </message>
    <message>
        <source>Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. You can manage components with “vexlo components”.</source>
        <translation>ビデオをダウンロードするには %1（約 %2 MB）が必要です。ダウンロードは最初の 1 回だけです。コンポーネントは “vexlo components” で管理できます。</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Video components are not installed. Install them with “vexlo components install”, then retry with “vexlo retry all-failed”.</source>
        <translation>ビデオ用コンポーネントがインストールされていません。“vexlo components install” でインストールし、“vexlo retry all-failed” で再試行してください。</translation>
    </message>
    <message>
        <source>No build available for %1</source>
        <translation>%1 向けのビルドはありません</translation>
    </message>
    <message>
        <source>No checksum found for %1</source>
        <translation>%1 のチェックサムが見つかりません</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <translation>%1 をダウンロードできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ComponentSection</name>
    <message>
        <source>Used for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>%1 download</source>
        <translation>%1 のダウンロード</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>検証中…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>インストール済み · %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 をダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 をキャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 をアップデート</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 を再試行</translation>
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
        <translation>対応サイトからビデオと音声を取得します</translation>
    </message>
    <message>
        <source>Merges video and audio for high-quality downloads, converts to MP3/M4A</source>
        <translation>高画質ダウンロードのためにビデオと音声を結合し、MP3/M4A に変換します</translation>
    </message>
</context>
<context>
    <name>ComponentsPane</name>
    <message>
        <source>To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads – get them one at a time when you need them, or all at once.</source>
        <translation>インストーラを小さく保つため、Vexlo にはファイルと Torrent のエンジンだけが入っています。下のコンポーネントはビデオのダウンロード用です。必要なときに 1 つずつ、またはまとめて入手してください。</translation>
    </message>
    <message>
        <source>Download All (%1 MB)</source>
        <translation>すべてダウンロード（%1 MB）</translation>
    </message>
    <message>
        <source>All components installed</source>
        <translation>すべてのコンポーネントがインストール済みです</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Multi-connection file downloads, torrents, magnets</source>
        <translation>マルチ接続のファイルダウンロード、Torrent、マグネット</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Included with the app</source>
        <translation>アプリに同梱</translation>
    </message>
    <message>
        <source>Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.</source>
        <translation>コンポーネントは公式のリリースページからダウンロードし、インストール前に SHA-256 チェックサムで検証して %1 に保存します。</translation>
    </message>
</context>
<context>
    <name>DashboardFigures</name>
    <message>
        <source>Smart · tuning automatically</source>
        <translation>スマート · 自動調整中</translation>
    </message>
    <message>
        <source>Scheduled limit · %1</source>
        <translation>スケジュール制限 · %1</translation>
    </message>
    <message>
        <source>Smart · uploads held to %1</source>
        <translation>スマート · アップロードを %1 に抑制</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Limited · %1</source>
        <translation>制限 · %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 ファイル</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>今日: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>エンジンのエラー</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>起動中…</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n ファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Download engine status</source>
        <translation>ダウンロードエンジンの状態</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Vexlo keeps running</source>
        <translation>Vexlo は動作を続けています</translation>
    </message>
    <message>
        <source>Your downloads go on. To open the window again, start Vexlo from the applications menu or choose Open Vexlo there.</source>
        <translation>ダウンロードは続きます。ウインドウをもう一度開くには、アプリケーションメニューから Vexlo を起動するか、そこで「Vexlo を開く」を選んでください。</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Could not create the diagnostics file</source>
        <translation>診断ファイルを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>DoneAction</name>
    <message>
        <source>Sleep Now</source>
        <translation>今すぐスリープ</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in 30 seconds.</source>
        <translation>30 秒後にコンピュータがスリープします。</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>今すぐシステム終了</translation>
    </message>
    <message>
        <source>Your computer will shut down in 30 seconds.</source>
        <translation>30 秒後にコンピュータの電源が切れます。</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>今すぐ終了</translation>
    </message>
    <message>
        <source>Vexlo will quit in 30 seconds.</source>
        <translation>30 秒後に Vexlo を終了します。</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>Put the computer to sleep</source>
        <translation>コンピュータをスリープ</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>コンピュータの電源を切る</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo を終了</translation>
    </message>
    <message>
        <source>All downloads are finished</source>
        <translation>すべてのダウンロードが完了しました</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>this system offers no power control</source>
        <translation>このシステムでは電源を操作できません</translation>
    </message>
</context>
<context>
    <name>DownloadFilter</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Vexlo has a problem with its saved downloads</source>
        <translation>保存済みのダウンロード一覧に問題があります</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>アーカイブを読み込めません</translation>
    </message>
    <message>
        <source>needs %1 of free space</source>
        <translation>%1 の空き容量が必要です</translation>
    </message>
    <message>
        <source>the disk is nearly full</source>
        <translation>ディスクがほぼいっぱいです</translation>
    </message>
    <message>
        <source>Not unpacked</source>
        <translation>展開されていません</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Not a link Vexlo can download</source>
        <translation>Vexlo でダウンロードできるリンクではありません</translation>
    </message>
    <message>
        <source>Cookies, referrer and user agent cannot hold line breaks</source>
        <translation>Cookie、リファラー、ユーザーエージェントには改行を入れられません</translation>
    </message>
    <message>
        <source>The torrent file could not be read</source>
        <translation>Torrent ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>You already downloaded this</source>
        <translation>これはすでにダウンロード済みです</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>もう一度ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Video pages are not downloaded by aria2</source>
        <translation>ビデオページは aria2 ではダウンロードしません</translation>
    </message>
    <message>
        <source>Not enough disk space: needs %1, %2 free</source>
        <translation>ディスク容量が足りません: 必要 %1、空き %2</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>ディスク容量が足りません</translation>
    </message>
    <message>
        <source>needs %1, %2 free</source>
        <translation>必要 %1、空き %2</translation>
    </message>
    <message>
        <source>yt-dlp reported a file outside the download folder</source>
        <translation>yt-dlp がダウンロードフォルダの外のファイルを報告しました</translation>
    </message>
    <message>
        <source>aria2 stopped unexpectedly: %1</source>
        <translation>aria2 が予期せず停止しました: %1</translation>
    </message>
</context>
<context>
    <name>DownloadPage</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>ダウンロードを検索</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>完了した項目を消去</translation>
    </message>
</context>
<context>
    <name>DownloadSettingsModel</name>
    <message>
        <source>Uses the Limited speed from the Dashboard (%1).</source>
        <translation>ダッシュボードの「制限」の速度（%1）を使います。</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Fetching info</source>
        <translation>情報を取得中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Waiting for network</source>
        <translation>ネットワーク待ち</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>スケジュール済み</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>シード中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>DownloadsPane</name>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>ダウンロードを種類別のサブフォルダに振り分ける</translation>
    </message>
    <message>
        <source>Speed &amp; connections</source>
        <translation>速度と接続</translation>
    </message>
    <message>
        <source>Simultaneous downloads: %1</source>
        <translation>同時ダウンロード数: %1</translation>
    </message>
    <message>
        <source>Connections per file: %1</source>
        <translation>ファイルごとの接続数: %1</translation>
    </message>
    <message>
        <source>Smart speed</source>
        <translation>スマート速度</translation>
    </message>
    <message>
        <source>Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.</source>
        <translation>Vexlo はダウンロード中に自動で調整します。測定した帯域から同時に実行する数を決め、ダウンロードが遅くならないようアップロードを抑えます。回線の速度を超えることはできません。</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度制限</translation>
    </message>
    <message>
        <source>KB/s (0 = unlimited)</source>
        <translation>KB/s（0 = 無制限）</translation>
    </message>
    <message>
        <source>After downloading</source>
        <translation>ダウンロード後</translation>
    </message>
    <message>
        <source>Unpack archives automatically (zip, rar, 7z, tar)</source>
        <translation>アーカイブを自動で展開（zip、rar、7z、tar）</translation>
    </message>
    <message>
        <source>Move the archive to the Trash after unpacking</source>
        <translation>展開後にアーカイブをゴミ箱に移動</translation>
    </message>
    <message>
        <source>When all downloads finish</source>
        <translation>すべてのダウンロードが終わったら</translation>
    </message>
    <message>
        <source>Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.</source>
        <translation>1 回だけ実行されます。30 秒のカウントダウン中は取り消せ、その後「何もしない」に戻ります。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Only download during set hours</source>
        <translation>設定した時間帯だけダウンロード</translation>
    </message>
    <message>
        <source>Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.</source>
        <translation>この時間帯以外は、新しいダウンロードは「スケジュール済み」で待機します。ダウンロードの「再開」をクリックすればすぐに始められます。</translation>
    </message>
    <message>
        <source>Limit speed during set hours</source>
        <translation>設定した時間帯は速度を制限</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Resume unfinished downloads when Vexlo launches</source>
        <translation>Vexlo の起動時に未完了のダウンロードを再開</translation>
    </message>
    <message>
        <source>Pause when the network drops and resume when it returns</source>
        <translation>ネットワークが切れたら一時停止し、戻ったら再開</translation>
    </message>
    <message>
        <source>Retry on error: %1 times</source>
        <translation>エラー時の再試行: %1 回</translation>
    </message>
    <message>
        <source>Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).</source>
        <translation>Vexlo はファイルごとに進み具合を保存します。シャットダウン、ネットワークの切断、アプリの終了のあとも、止まったところから再開します（サーバーが範囲指定リクエストに対応していれば。ほとんどは対応しています）。</translation>
    </message>
    <message>
        <source>Changes to connections per file apply to new downloads after restarting Vexlo.</source>
        <translation>ファイルごとの接続数の変更は、Vexlo の再起動後の新しいダウンロードから反映されます。</translation>
    </message>
</context>
<context>
    <name>DragDescription</name>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent file</source>
        <translation>Torrent ファイル</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>マグネットリンク</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Add Link</source>
        <translation>リンクを追加</translation>
    </message>
</context>
<context>
    <name>FileCategory</name>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The server sent more data than expected</source>
        <translation>サーバーから予想より多くのデータが届きました</translation>
    </message>
    <message>
        <source>The server stopped responding</source>
        <translation>サーバーが応答しなくなりました</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>接続が切れました</translation>
    </message>
    <message>
        <source>Components are only downloaded over secure (HTTPS) links</source>
        <translation>コンポーネントは安全な（HTTPS）リンクからのみダウンロードします</translation>
    </message>
    <message>
        <source>Server returned error %1</source>
        <translation>サーバーがエラー %1 を返しました</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件を選択中</translation>
    </message>
</context>
<context>
    <name>Fmt</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
</context>
<context>
    <name>FolderStep</name>
    <message>
        <source>Where downloads go</source>
        <translation>ダウンロードの保存先</translation>
    </message>
    <message>
        <source>Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.</source>
        <translation>Vexlo は完了したファイルを種類ごとのフォルダに振り分けるので、ごちゃごちゃのダウンロードフォルダを探し回る必要はありません。</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>ダウンロードを種類別のサブフォルダに振り分ける</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>ログイン時に Vexlo を起動</translation>
    </message>
    <message>
        <source>Show task bar icon</source>
        <translation>タスクバーにアイコンを表示</translation>
    </message>
    <message>
        <source>Notify when a download finishes</source>
        <translation>ダウンロードが終わったら通知</translation>
    </message>
    <message>
        <source>Link capture</source>
        <translation>リンクの取り込み</translation>
    </message>
    <message>
        <source>Drag and drop onto the notch (torrents, magnets, links)</source>
        <translation>上部のドロップ領域へのドラッグ＆ドロップ（Torrent、マグネット、リンク）</translation>
    </message>
    <message>
        <source>Show download progress beside the notch</source>
        <translation>上部のドロップ領域の横に進み具合を表示</translation>
    </message>
    <message>
        <source>Global shortcut %1: download the link on the clipboard</source>
        <translation>グローバルショートカット %1: クリップボードのリンクをダウンロード</translation>
    </message>
    <message>
        <source>Clipboard capture</source>
        <translation>クリップボードの取り込み</translation>
    </message>
    <message>
        <source>When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.</source>
        <translation>よく使われるダウンロード形式のリンクをコピーすると、Vexlo が拾ってダウンロードを始めます。Vexlo 内でコピーしたリンクや、パスワードなどの非表示のクリップボード項目は無視します。</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>コピーしたリンクを取り込む</translation>
    </message>
    <message>
        <source>Start downloading right away (off: ask first)</source>
        <translation>すぐにダウンロード開始（オフ: 先に確認）</translation>
    </message>
    <message>
        <source>Video and music pages</source>
        <translation>ビデオと音楽のページ</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restart Vexlo to apply the new language.</source>
        <translation>新しい言語を使うには Vexlo を再起動してください。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Welcome guide</source>
        <translation>ようこそガイド</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>もう一度表示</translation>
    </message>
    <message>
        <source>Default app</source>
        <translation>デフォルトのアプリ</translation>
    </message>
    <message>
        <source>Open magnet links and .torrent files with Vexlo</source>
        <translation>マグネットリンクと .torrent ファイルを Vexlo で開く</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>デフォルトにする</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsModel</name>
    <message>
        <source>Could not set as default: %1</source>
        <translation>デフォルトに設定できませんでした: %1</translation>
    </message>
    <message>
        <source>Vexlo is now the default app.</source>
        <translation>Vexlo がデフォルトのアプリになりました。</translation>
    </message>
</context>
<context>
    <name>HotkeyManager</name>
    <message>
        <source>Link added</source>
        <translation>リンクを追加しました</translation>
    </message>
    <message>
        <source>From clipboard · %1</source>
        <translation>クリップボードから · %1</translation>
    </message>
    <message>
        <source>No links on the clipboard</source>
        <translation>クリップボードにリンクがありません</translation>
    </message>
    <message>
        <source>Copy a link, then press %1.</source>
        <translation>リンクをコピーしてから %1 を押してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n links added</source>
        <translation>
            <numerusform>%n 件のリンクを追加しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IslandStatus</name>
    <message>
        <source>No active downloads</source>
        <translation>進行中のダウンロードはありません</translation>
    </message>
    <message numerus="yes">
        <source>%n downloading</source>
        <translation>
            <numerusform>%n 件ダウンロード中</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a link or .torrent here</source>
        <translation>リンクや .torrent をここにドラッグ</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>起動中…</translation>
    </message>
</context>
<context>
    <name>IslandTaskRow</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vexlo ドロップ領域</translation>
    </message>
    <message>
        <source>Try a file link, video page, magnet or .torrent</source>
        <translation>ファイルのリンク、ビデオページ、マグネット、.torrent を試してください</translation>
    </message>
</context>
<context>
    <name>IslandWindow</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vexlo ドロップ領域</translation>
    </message>
</context>
<context>
    <name>LicenseSheet</name>
    <message>
        <source>%1 License</source>
        <translation>%1 ライセンス</translation>
    </message>
    <message>
        <source>License file</source>
        <translation>ライセンスファイル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LinkClassifier</name>
    <message>
        <source>Magnet link</source>
        <translation>マグネットリンク</translation>
    </message>
</context>
<context>
    <name>LinkUpdate</name>
    <message>
        <source>Update Link</source>
        <translation>リンクを更新</translation>
    </message>
    <message>
        <source>Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.</source>
        <translation>同じファイルの新しいリンクを貼り付けてください。ダウンロード済みの部分はそのまま、続きから再開します。</translation>
    </message>
    <message>
        <source>Update and Resume</source>
        <translation>更新して再開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>That link can&apos;t be used</source>
        <translation>このリンクは使えません</translation>
    </message>
    <message>
        <source>Paste a direct link to the file (http, https or ftp).</source>
        <translation>ファイルへの直接リンク（http、https、ftp）を貼り付けてください。</translation>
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
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.</source>
        <translation>ダウンロードリンクをコピーまたはクリックするか、.torrent を上部のドロップ領域にドラッグするか、＋ でリンクを貼り付けてください。</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Try a different name or link.</source>
        <translation>別の名前やリンクで試してください。</translation>
    </message>
    <message>
        <source>Nothing in %1</source>
        <translation>%1 には何もありません</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>ダウンロードはまだありません</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>%1 active · %2</source>
        <translation>%1 件進行中 · %2</translation>
    </message>
    <message>
        <source>Download the copied link?</source>
        <translation>コピーしたリンクをダウンロードしますか？</translation>
    </message>
    <message numerus="yes">
        <source>Download %n copied links?</source>
        <translation>
            <numerusform>コピーした %n 件のリンクをダウンロードしますか？</numerusform>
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
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Video components</source>
        <translation>ビデオ用コンポーネント</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>ダウンロードはまだありません</translation>
    </message>
    <message>
        <source>Paste a link or drop it on the notch.</source>
        <translation>リンクを貼り付けるか、上部のドロップ領域にドロップしてください。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Open Vexlo</source>
        <translation>Vexlo を開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo を終了</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Vexlo</source>
        <translation>
            <numerusform>ほか %n 件は Vexlo で</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPresenter</name>
    <message>
        <source>Open Vexlo</source>
        <translation>Vexlo を開く</translation>
    </message>
    <message>
        <source>Open Downloads Folder</source>
        <translation>ダウンロードフォルダを開く</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo を終了</translation>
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
        <translation>vexlo-native-host がインストールされていないため、%1 から Vexlo に届きません。</translation>
    </message>
    <message>
        <source>This build of Vexlo lacks the manifest for %1.</source>
        <translation>この Vexlo のビルドには %1 用のマニフェストがありません。</translation>
    </message>
    <message>
        <source>Could not register Vexlo with %1: %2</source>
        <translation>%1 に Vexlo を登録できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not remove Vexlo from %1: %2</source>
        <translation>%1 から Vexlo を削除できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>NotchDropController</name>
    <message>
        <source>Link not recognized</source>
        <translation>リンクを認識できません</translation>
    </message>
    <message>
        <source>Added to Vexlo</source>
        <translation>Vexlo に追加しました</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads added</source>
        <translation>
            <numerusform>%n 件のダウンロードを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>マグネットリンク</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Your browser can’t see it yet</source>
        <translation>ブラウザからはまだ見えません</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>まだオンになっていません</translation>
    </message>
    <message>
        <source>Enabled in your browser</source>
        <translation>ブラウザで有効</translation>
    </message>
</context>
<context>
    <name>OnboardingRail</name>
    <message>
        <source>Downloads, handled.</source>
        <translation>ダウンロードはおまかせ。</translation>
    </message>
    <message>
        <source>Made by the Vexlo developers</source>
        <translation>Vexlo 開発チーム製</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ブラウザ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Start Using Vexlo</source>
        <translation>Vexlo を使い始める</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>OpenSource</name>
    <message>
        <source>Multi-connection HTTP/FTP, BitTorrent and magnet downloads</source>
        <translation>マルチ接続の HTTP/FTP、BitTorrent、マグネットのダウンロード</translation>
    </message>
    <message>
        <source>Merges video and audio, converts to MP3/M4A</source>
        <translation>ビデオと音声を結合し、MP3/M4A に変換</translation>
    </message>
    <message>
        <source>Downloads video and audio from supported sites</source>
        <translation>対応サイトからビデオと音声をダウンロード</translation>
    </message>
    <message>
        <source>Application framework: windows, networking, settings</source>
        <translation>アプリケーションフレームワーク: ウインドウ、ネットワーク、設定</translation>
    </message>
    <message>
        <source>Asynchronous work written as coroutines</source>
        <translation>コルーチンで書く非同期処理</translation>
    </message>
    <message>
        <source>%1 is missing from this build. Install the package it comes from and build Vexlo again.</source>
        <translation>このビルドには %1 がありません。提供元のパッケージをインストールして Vexlo をビルドし直してください。</translation>
    </message>
</context>
<context>
    <name>OpenSourceModel</name>
    <message>
        <source>%1 (not downloaded)</source>
        <translation>%1（未ダウンロード）</translation>
    </message>
</context>
<context>
    <name>OpenSourcePane</name>
    <message>
        <source>Vexlo uses the open-source software below, run as separate programs. To keep the installer small the source code is not bundled – download each one or all of them here, matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.</source>
        <translation>Vexlo は以下のオープンソースソフトウェアを別々のプログラムとして使っています。インストーラを小さく保つためソースコードは同梱していません。このコンピュータにあるのと同じバージョンを、ここから個別に、またはまとめてダウンロードできます。ファイルは Documents/Vexlo/Archives に保存されます。</translation>
    </message>
    <message>
        <source>Download All Source Code</source>
        <translation>すべてのソースコードをダウンロード</translation>
    </message>
    <message>
        <source>GPL</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>bundled</source>
        <translation>同梱</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <source>View the %1 license</source>
        <translation>%1 のライセンスを表示</translation>
    </message>
    <message>
        <source>Project Page</source>
        <translation>プロジェクトページ</translation>
    </message>
    <message>
        <source>%1 project page</source>
        <translation>%1 のプロジェクトページ</translation>
    </message>
    <message>
        <source>Download Source %1</source>
        <translation>%1 のソースをダウンロード</translation>
    </message>
    <message>
        <source>Source on Project Site</source>
        <translation>ソースはプロジェクトサイトに</translation>
    </message>
    <message>
        <source>Build info:</source>
        <translation>ビルド情報:</translation>
    </message>
    <message>
        <source>Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs by e-mail, or with questions about their licences. This offer is valid for at least 3 years from the day you received this version of Vexlo.</source>
        <translation>書面による申し出: どなたでも vexlo@ombrel.com へのメールで、これらのプログラムのソースコードを請求したり、ライセンスについて質問したりできます。この申し出は、この Vexlo を入手した日から少なくとも 3 年間有効です。</translation>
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
        <translation>デフォルト</translation>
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
        <translation>このビデオの画質を選んでください。「デフォルト」なら %1 でダウンロードします。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QualityContent</name>
    <message>
        <source>Video quality</source>
        <translation>ビデオの画質</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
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
        <translation>リンクを貼り付け…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
</context>
<context>
    <name>ReadyContent</name>
    <message>
        <source>Drop to download</source>
        <translation>ドロップしてダウンロード</translation>
    </message>
</context>
<context>
    <name>RecentCard</name>
    <message>
        <source>RECENT</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Finished downloads will show up here.</source>
        <translation>完了したダウンロードがここに表示されます。</translation>
    </message>
    <message>
        <source>Recent downloads</source>
        <translation>最近のダウンロード</translation>
    </message>
</context>
<context>
    <name>RecentRow</name>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダで表示</translation>
    </message>
</context>
<context>
    <name>RelativeDate</name>
    <message>
        <source>last year</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>%1 年前</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>来年</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>%1 年後</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>%1 か月前</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>来月</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>%1 か月後</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>%1 weeks ago</source>
        <translation>%1 週間前</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>来週</translation>
    </message>
    <message>
        <source>in %1 weeks</source>
        <translation>%1 週間後</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>%1 日後</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 時間前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>%1 時間後</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 分前</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 分後</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>%1 分後</translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>1 秒前</translation>
    </message>
    <message>
        <source>%1 seconds ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>in 1 second</source>
        <translation>1 秒後</translation>
    </message>
    <message>
        <source>in %1 seconds</source>
        <translation>%1 秒後</translation>
    </message>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Choose the Download Folder</source>
        <translation>ダウンロードフォルダを選択</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings sections</source>
        <translation>設定の項目</translation>
    </message>
</context>
<context>
    <name>SettingsWindowModel</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ブラウザ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>オープンソース</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Add Link (Ctrl+N)</source>
        <translation>リンクを追加 (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>FOLDERS</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SidebarFolderRow</name>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャで開く</translation>
    </message>
</context>
<context>
    <name>SpeedLimitCard</name>
    <message>
        <source>SPEED LIMIT</source>
        <translation>速度制限</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>スマート</translation>
    </message>
    <message>
        <source>Smart: Vexlo tunes speed automatically</source>
        <translation>スマート: Vexlo が速度を自動で調整します</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>制限</translation>
    </message>
</context>
<context>
    <name>TargetedContent</name>
    <message>
        <source>Release to download</source>
        <translation>離すとダウンロード</translation>
    </message>
</context>
<context>
    <name>TaskContextMenu</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <translation>チェックサムを検証…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>もう一度ダウンロード</translation>
    </message>
    <message>
        <source>Update Link…</source>
        <translation>リンクを更新…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Remove and Move File to Trash</source>
        <translation>削除してファイルをゴミ箱に入れる</translation>
    </message>
</context>
<context>
    <name>TaskIds</name>
    <message>
        <source>no download id given</source>
        <translation>ダウンロード ID が指定されていません</translation>
    </message>
    <message>
        <source>no download has the id %1</source>
        <translation>ID が %1 のダウンロードはありません</translation>
    </message>
    <message>
        <source>%1 is the start of %2 download ids: give more of it</source>
        <translation>%1 で始まるダウンロード ID が %2 件あります: もう少し長く指定してください</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>TaskListing</name>
    <message>
        <source>retrying in %1 s</source>
        <translation>%1 秒後に再試行</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>outside the download hours</source>
        <translation>ダウンロード時間外</translation>
    </message>
    <message>
        <source>no peers</source>
        <translation>ピアなし</translation>
    </message>
    <message>
        <source>no downloads</source>
        <translation>ダウンロードなし</translation>
    </message>
</context>
<context>
    <name>TaskPresentation</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Waiting for video components…</source>
        <translation>ビデオ用コンポーネントを待っています…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>シード 1</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation>
            <numerusform>シード %n</numerusform>
        </translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>The date a download finished, as a QDate::toString() format (&quot;Dec 13, 2026&quot;).</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Retry (resume)</source>
        <translation>再試行（続きから）</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダで表示</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>リストから削除</translation>
    </message>
</context>
<context>
    <name>TaskStore</name>
    <message>
        <source>not a list Vexlo can read</source>
        <translation>Vexlo で読める一覧ではありません</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). It was kept as %3.</source>
        <translation>%1 を読み込めませんでした（%2）。%3 として残してあります。</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), nor moved aside; changes cannot be saved.</source>
        <translation>%1 を読み込めず（%2）、退避もできませんでした。変更は保存できません。</translation>
    </message>
    <message>
        <source>Vexlo cannot save its downloads (%1). It keeps trying.</source>
        <translation>ダウンロード一覧を保存できません（%1）。引き続き試みます。</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 時</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>TimeRangeRow</name>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>to</source>
        <translation>〜</translation>
    </message>
</context>
<context>
    <name>TorrentPane</name>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Keep seeding after a download finishes</source>
        <translation>ダウンロード完了後もシードを続ける</translation>
    </message>
    <message>
        <source>Stop seeding at ratio</source>
        <translation>この共有比でシードを停止</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Enable DHT (find peers without a tracker)</source>
        <translation>DHT を有効にする（トラッカーなしでピアを探す）</translation>
    </message>
    <message>
        <source>BitTorrent port</source>
        <translation>BitTorrent ポート</translation>
    </message>
    <message>
        <source>Drag a .torrent file or magnet link onto the notch to start downloading.</source>
        <translation>.torrent ファイルやマグネットリンクを上部のドロップ領域にドラッグするとダウンロードが始まります。</translation>
    </message>
    <message>
        <source>Changes in this section apply after restarting Vexlo.</source>
        <translation>この項目の変更は Vexlo の再起動後に反映されます。</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>Updates are off in test builds</source>
        <translation>テストビルドではアップデートは無効です</translation>
    </message>
    <message>
        <source>This build has no update service. New versions of Vexlo come with your system&apos;s package manager.</source>
        <translation>このビルドにはアップデート機能がありません。Vexlo の新しいバージョンはシステムのパッケージマネージャから届きます。</translation>
    </message>
</context>
<context>
    <name>VideoEngine</name>
    <message>
        <source>Video components are not installed – Vexlo will offer to download them when you click Download</source>
        <translation>ビデオ用コンポーネントがインストールされていません – 「ダウンロード」をクリックするとダウンロードを提案します</translation>
    </message>
    <message>
        <source>yt-dlp not found</source>
        <translation>yt-dlp が見つかりません</translation>
    </message>
    <message>
        <source>Could not read video info</source>
        <translation>ビデオ情報を読み込めませんでした</translation>
    </message>
    <message>
        <source>yt-dlp exited with code %1</source>
        <translation>yt-dlp が終了コード %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>VideoOptionsGroup</name>
    <message>
        <source>Video options</source>
        <translation>ビデオのオプション</translation>
    </message>
    <message>
        <source>Fetching video info…</source>
        <translation>ビデオ情報を取得中…</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>プレイリスト全体</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>字幕の言語</translation>
    </message>
</context>
<context>
    <name>VideoPane</name>
    <message>
        <source>Defaults</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Download subtitles (embedded in the video)</source>
        <translation>字幕をダウンロード（ビデオに埋め込み）</translation>
    </message>
    <message>
        <source>Ask for quality on the notch when a video link is captured</source>
        <translation>ビデオのリンクを取り込んだら上部で画質を尋ねる</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Use login cookies from</source>
        <translation>ログイン Cookie の取得元</translation>
    </message>
    <message>
        <source>Needed for private or age-restricted videos and for posts that require login.</source>
        <translation>非公開や年齢制限のあるビデオ、ログインが必要な投稿に必要です。</translation>
    </message>
    <message>
        <source>Video engine (yt-dlp)</source>
        <translation>ビデオエンジン (yt-dlp)</translation>
    </message>
    <message>
        <source>Update yt-dlp automatically every day</source>
        <translation>yt-dlp を毎日自動でアップデート</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>アップデート中…</translation>
    </message>
    <message>
        <source>Update yt-dlp Now</source>
        <translation>今すぐ yt-dlp をアップデート</translation>
    </message>
</context>
<context>
    <name>VideoQuality</name>
    <message>
        <source>Best (any codec)</source>
        <translation>最高（コーデック問わず）</translation>
    </message>
    <message>
        <source>Compatible MP4 (H.264)</source>
        <translation>互換性重視 MP4 (H.264)</translation>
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
        <translation>音声のみ – MP3</translation>
    </message>
    <message>
        <source>Audio only – M4A</source>
        <translation>音声のみ – M4A</translation>
    </message>
</context>
<context>
    <name>VideoSettingsModel</name>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message>
        <source>Update failed: this yt-dlp comes with the system; update it with its package manager, or get Vexlo&apos;s own copy under Components.</source>
        <translation>アップデートに失敗しました: この yt-dlp はシステム付属です。パッケージマネージャでアップデートするか、「コンポーネント」から Vexlo 専用のものを入手してください。</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Vexlo へようこそ</translation>
    </message>
    <message>
        <source>One small app for every download on your computer. Setup takes about a minute.</source>
        <translation>コンピュータのあらゆるダウンロードを、ひとつの小さなアプリで。設定は 1 分ほどで終わります。</translation>
    </message>
    <message>
        <source>Fast, resumable downloads</source>
        <translation>高速で再開できるダウンロード</translation>
    </message>
    <message>
        <source>Multi-connection downloads that pick up where they left off.</source>
        <translation>マルチ接続で、中断したところから再開します。</translation>
    </message>
    <message>
        <source>Video and music</source>
        <translation>ビデオとミュージック</translation>
    </message>
    <message>
        <source>Save videos and audio from supported sites, up to 4K.</source>
        <translation>対応サイトのビデオと音声を最大 4K で保存できます。</translation>
    </message>
    <message>
        <source>Torrents and magnets</source>
        <translation>Torrent とマグネット</translation>
    </message>
    <message>
        <source>Drop a .torrent or magnet link on the notch and it starts.</source>
        <translation>.torrent やマグネットリンクを上部のドロップ領域に置くだけで始まります。</translation>
    </message>
    <message>
        <source>Tidy by default</source>
        <translation>最初から整理整頓</translation>
    </message>
    <message>
        <source>Finished files are sorted into folders by type.</source>
        <translation>完了したファイルは種類ごとのフォルダに振り分けられます。</translation>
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
        <translation>Vexlo の設定</translation>
    </message>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Vexlo へようこそ</translation>
    </message>
    <message>
        <source>Add Download</source>
        <translation>ダウンロードを追加</translation>
    </message>
</context>
<context>
    <name>X11DragMonitor</name>
    <message>
        <source>The drop zone is not available in a Wayland session.</source>
        <translation>Wayland セッションではドロップ領域を使えません。</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>利用できる X11 ディスプレイがありません。</translation>
    </message>
    <message>
        <source>The X server lacks the XFixes or XInput 2 extension the drop zone needs.</source>
        <translation>X サーバーに、ドロップ領域に必要な XFixes または XInput 2 拡張がありません。</translation>
    </message>
</context>
<context>
    <name>X11HotkeyGrabber</name>
    <message>
        <source>Global shortcuts are not available in a Wayland session.</source>
        <translation>Wayland セッションではグローバルショートカットを使えません。</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>利用できる X11 ディスプレイがありません。</translation>
    </message>
</context>
</TS>
