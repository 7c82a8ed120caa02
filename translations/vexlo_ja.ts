<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
