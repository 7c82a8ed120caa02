<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutModel</name>
    <message>
        <source>Export Diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP 压缩包 (*.zip)</translation>
    </message>
</context>
<context>
    <name>AboutPane</name>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Send diagnostics</source>
        <translation>发送诊断信息</translation>
    </message>
    <message>
        <source>Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail to vexlo@ombrel.com. Cookies and link tokens are left out.</source>
        <translation>保存一个包含 Vexlo 日志和设置摘要的 .zip，可附在发往 vexlo@ombrel.com 的邮件中。不含 Cookie 和链接中的令牌。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>自动下载更新</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. Their source code is available under “Open Source”.</source>
        <translation>Vexlo 以独立程序的方式运行 aria2 (GPLv2)、yt-dlp (Unlicense) 和 FFmpeg (LGPL/GPL)。它们的源代码见“开源软件”。</translation>
    </message>
</context>
<context>
    <name>ActiveTasksCard</name>
    <message>
        <source>ACTIVE TASKS</source>
        <translation>活动任务</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>SEEDING</source>
        <translation>做种中</translation>
    </message>
    <message>
        <source>Active downloads</source>
        <translation>进行中的下载</translation>
    </message>
    <message numerus="yes">
        <source>Show all %n active downloads</source>
        <translation>
            <numerusform>查看全部 %n 个进行中的下载</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddDownloadModel</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>磁力链接</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message numerus="yes">
        <source>Download %n Links</source>
        <translation>
            <numerusform>下载 %n 个链接</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>播放列表 · 1 个视频</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>播放列表 · %n 个视频</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddWindow</name>
    <message>
        <source>Choose .torrent File…</source>
        <translation>选择 .torrent 文件…</translation>
    </message>
    <message>
        <source>Torrent files (*.torrent)</source>
        <translation>种子文件 (*.torrent)</translation>
    </message>
    <message>
        <source>Metalink files (*.metalink *.meta4)</source>
        <translation>Metalink 文件 (*.metalink *.meta4)</translation>
    </message>
    <message>
        <source>Paste links (one per line)</source>
        <translation>粘贴链接（每行一个）</translation>
    </message>
    <message>
        <source>Batch tip: photo_[01-50].jpg expands to 50 links.</source>
        <translation>批量小技巧：photo_[01-50].jpg 会展开为 50 个链接。</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>No valid links yet</source>
        <translation>还没有有效的链接</translation>
    </message>
    <message>
        <source>Force video mode</source>
        <translation>强制视频模式</translation>
    </message>
    <message>
        <source>Use yt-dlp for sites not on the built-in list (1,800+ sites supported)</source>
        <translation>对不在内置列表中的网站也使用 yt-dlp（支持 1800 多个网站）</translation>
    </message>
    <message>
        <source>Add paused</source>
        <translation>添加后暂停</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Aria2Engine</name>
    <message>
        <source>aria2 RPC is not responding</source>
        <translation>aria2 RPC 无响应</translation>
    </message>
    <message>
        <source>aria2 RPC is not responding: %1</source>
        <translation>aria2 RPC 无响应：%1</translation>
    </message>
    <message>
        <source>aria2 could not start (exit code %1)</source>
        <translation>aria2 无法启动（退出码 %1）</translation>
    </message>
    <message>
        <source>aria2 could not start: %1</source>
        <translation>aria2 无法启动：%1</translation>
    </message>
    <message>
        <source>aria2 is not running</source>
        <translation>aria2 未运行</translation>
    </message>
    <message>
        <source>aria2c is missing from the app</source>
        <translation>应用中缺少 aria2c</translation>
    </message>
    <message>
        <source>Invalid RPC response</source>
        <translation>无效的 RPC 响应</translation>
    </message>
    <message>
        <source>RPC error</source>
        <translation>RPC 错误</translation>
    </message>
    <message>
        <source>addUri: invalid response</source>
        <translation>addUri：无效响应</translation>
    </message>
    <message>
        <source>addTorrent: invalid response</source>
        <translation>addTorrent：无效响应</translation>
    </message>
</context>
<context>
    <name>BrowserStep</name>
    <message>
        <source>Turn on the browser extension</source>
        <translation>启用浏览器扩展</translation>
    </message>
    <message>
        <source>With the extension on, clicking a download link in your browser sends it straight to Vexlo.</source>
        <translation>启用扩展后，在浏览器中点击下载链接会直接交给 Vexlo。</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Vexlo for your browser</source>
        <translation>浏览器版 Vexlo</translation>
    </message>
    <message>
        <source>Click “Open Browser Settings”.</source>
        <translation>点击“打开浏览器设置”。</translation>
    </message>
    <message>
        <source>Click “Install” beside your browser.</source>
        <translation>点击你的浏览器旁边的“安装”。</translation>
    </message>
    <message>
        <source>Load the extension from the folder Vexlo shows you.</source>
        <translation>从 Vexlo 显示的文件夹加载扩展。</translation>
    </message>
    <message>
        <source>Open Browser Settings</source>
        <translation>打开浏览器设置</translation>
    </message>
    <message>
        <source>Using another browser? You can add its extension later in Settings ▸ Browsers.</source>
        <translation>使用其他浏览器？之后可以在“设置 ▸ 浏览器”中添加扩展。</translation>
    </message>
</context>
<context>
    <name>BrowsersModel</name>
    <message>
        <source>Not running</source>
        <translation>未运行</translation>
    </message>
    <message>
        <source>Listening on 127.0.0.1:%1</source>
        <translation>正在监听 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>%1 can’t see it yet</source>
        <translation>%1 还检测不到它</translation>
    </message>
    <message>
        <source>Not turned on in %1 yet</source>
        <translation>尚未在 %1 中启用</translation>
    </message>
    <message>
        <source>Enabled in %1</source>
        <translation>已在 %1 中启用</translation>
    </message>
    <message>
        <source>The extension could not be copied into Vexlo&apos;s data folder.</source>
        <translation>无法将扩展复制到 Vexlo 的数据文件夹。</translation>
    </message>
    <message>
        <source>Vexlo listens on port %1 from its next start.</source>
        <translation>Vexlo 下次启动时将在端口 %1 上监听。</translation>
    </message>
</context>
<context>
    <name>BrowsersPane</name>
    <message>
        <source>Capture downloads from browsers</source>
        <translation>接管浏览器中的下载</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Browser extension</source>
        <translation>浏览器扩展</translation>
    </message>
    <message>
        <source>If clicking a download link does nothing: make sure the Vexlo extension is turned on and allowed on every website, then reload the page. Hold Alt while clicking to download with the browser instead.</source>
        <translation>如果点击下载链接没有反应：请确认 Vexlo 扩展已启用并允许在所有网站上运行，然后重新加载页面。按住 Alt 点击则改用浏览器下载。</translation>
    </message>
    <message>
        <source>The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo when it is not running. Register the helper with each browser you use.</source>
        <translation>扩展会把下载交给 Vexlo；一个小助手程序可在 Vexlo 未运行时启动它。请为你使用的每个浏览器注册该助手。</translation>
    </message>
    <message>
        <source>Not run yet</source>
        <translation>尚未运行</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>从 %1 移除</translation>
    </message>
    <message>
        <source>Install for %1</source>
        <translation>为 %1 安装</translation>
    </message>
    <message>
        <source>Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox</source>
        <translation>加载扩展：Chromium、Chrome、Brave、Vivaldi、Firefox</translation>
    </message>
    <message>
        <source>1. Click “Show Extension Folder” below.
2. Open the browser’s extensions page (chrome://extensions, brave://extensions or vivaldi://extensions) and turn on Developer mode.
3. Click “Load unpacked” and choose that folder.
In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” and choose manifest.json in that folder.
(After the official release the extension can be installed from the Chrome Web Store.)</source>
        <translation>1. 点击下方的“显示扩展文件夹”。
2. 打开浏览器的扩展页面（chrome://extensions、brave://extensions 或 vivaldi://extensions），开启“开发者模式”。
3. 点击“加载已解压的扩展程序”，选择该文件夹。
在 Firefox 中，打开 about:debugging，选择“此 Firefox”，点击“临时载入附加组件…”，然后选择该文件夹中的 manifest.json。
（正式发布后，可从 Chrome 网上应用店安装扩展。）</translation>
    </message>
    <message>
        <source>Show Extension Folder</source>
        <translation>显示扩展文件夹</translation>
    </message>
    <message>
        <source>Open Chrome Web Store</source>
        <translation>打开 Chrome 网上应用店</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CaptureStep</name>
    <message>
        <source>Grab links without thinking</source>
        <translation>轻松抓取链接</translation>
    </message>
    <message>
        <source>Vexlo can pick up downloads on its own. You can change any of this later in Settings.</source>
        <translation>Vexlo 可以自动接管下载。这些以后都可以在设置中更改。</translation>
    </message>
    <message>
        <source>Drop to download</source>
        <translation>拖放即可下载</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>捕获你复制的链接</translation>
    </message>
    <message>
        <source>Copy a download or video link and Vexlo starts it. Passwords are never read.</source>
        <translation>复制下载或视频链接，Vexlo 就会开始下载。绝不读取密码。</translation>
    </message>
    <message>
        <source>Drop onto the notch</source>
        <translation>拖放到顶部放置区</translation>
    </message>
    <message>
        <source>Drag a link, magnet or .torrent to the top of the screen.</source>
        <translation>把链接、磁力链接或 .torrent 拖到屏幕顶部。</translation>
    </message>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>登录时启动 Vexlo</translation>
    </message>
    <message>
        <source>Vexlo lives in the tray and stays out of the way.</source>
        <translation>Vexlo 待在系统托盘里，不打扰你。</translation>
    </message>
</context>
<context>
    <name>Checksum</name>
    <message>
        <source>Could not read the file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Verify Checksum</source>
        <translation>校验文件</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). Leave it empty to just show the SHA-256.</source>
        <translation>粘贴该文件公布的校验值（MD5、SHA-1、SHA-256 或 SHA-512）。留空则只显示 SHA-256。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Checksum matches ✓</source>
        <translation>校验值一致 ✓</translation>
    </message>
    <message>
        <source>Checksum does NOT match</source>
        <translation>校验值不一致</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>预期：</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>实际：</translation>
    </message>
    <message>
        <source>The file may be corrupted or altered. Download it again from a source you trust.</source>
        <translation>文件可能已损坏或被篡改。请从可信的来源重新下载。</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>这不是校验值</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file: its digits, “sha256:DIGITS”, a line of sha256sum (“DIGITS  NAME”) or “SHA256 (NAME) = DIGITS”.</source>
        <translation>粘贴该文件公布的校验值：纯数字、“sha256:DIGITS”、sha256sum 的一行（“DIGITS  NAME”）或“SHA256 (NAME) = DIGITS”。</translation>
    </message>
</context>
<context>
    <name>ClipboardWatcher</name>
    <message>
        <source>Copied link · downloading</source>
        <translation>已复制的链接 · 正在下载</translation>
    </message>
    <message numerus="yes">
        <source>%n links captured</source>
        <translation>
            <numerusform>已捕获 %n 个链接</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandServer</name>
    <message>
        <source>added: %1</source>
        <translation>已添加：%1</translation>
    </message>
    <message>
        <source>already downloading: %1</source>
        <translation>已在下载：%1</translation>
    </message>
    <message>
        <source>already downloaded: %1</source>
        <translation>已下载过：%1</translation>
    </message>
    <message>
        <source>refused: %1 (%2)</source>
        <translation>已拒绝：%1（%2）</translation>
    </message>
    <message>
        <source>(“vexlo add --again LINK” downloads it again)</source>
        <translation>（“vexlo add --again LINK” 可重新下载）</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>已安装 %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>paused all downloads</source>
        <translation>已暂停全部下载</translation>
    </message>
    <message>
        <source>resumed all downloads</source>
        <translation>已继续全部下载</translation>
    </message>
    <message>
        <source>no when-done action is counting down</source>
        <translation>没有正在倒计时的完成后操作</translation>
    </message>
    <message>
        <source>the when-done action is cancelled</source>
        <translation>已取消完成后操作</translation>
    </message>
    <message>
        <source>Vexlo is quitting</source>
        <translation>Vexlo 正在退出</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>No downloadable link found in: %1</source>
        <translation>未找到可下载的链接：%1</translation>
    </message>
    <message>
        <source>no failed downloads</source>
        <translation>没有失败的下载</translation>
    </message>
    <message>
        <source>%1 is %2: only failed, paused or waiting downloads can be retried</source>
        <translation>%1 的状态是“%2”：只能重试失败、暂停或等待中的下载</translation>
    </message>
    <message>
        <source>retrying: %1</source>
        <translation>正在重试：%1</translation>
    </message>
    <message>
        <source>removed with its files: %1</source>
        <translation>已连同文件一起移除：%1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>已移除：%1</translation>
    </message>
    <message numerus="yes">
        <source>cleared %n completed download(s); their files stay</source>
        <translation>
            <numerusform>已清除 %n 个已完成的下载；文件仍保留</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vexlo verify ID|FILE [CHECKSUM]</source>
        <translation>用法：vexlo verify ID|FILE [CHECKSUM]</translation>
    </message>
    <message>
        <source>no finished file for %1: %2</source>
        <translation>%1 没有已完成的文件：%2</translation>
    </message>
    <message>
        <source>no finished file for %1</source>
        <translation>%1 没有已完成的文件</translation>
    </message>
    <message>
        <source>“vexlo components install” installs what is missing.</source>
        <translation>“vexlo components install” 会安装缺少的组件。</translation>
    </message>
    <message>
        <source>yt-dlp and ffmpeg are installed</source>
        <translation>yt-dlp 和 ffmpeg 已安装</translation>
    </message>
    <message>
        <source>saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
</context>
<context>
    <name>ComponentInstaller</name>
    <message>
        <source>Checksum mismatch – the downloaded file may be corrupted</source>
        <translation>校验值不一致——下载的文件可能已损坏</translation>
    </message>
    <message>
        <source>Invalid component description</source>
        <translation>组件描述无效</translation>
    </message>
    <message>
        <source>%1 has no integrity information</source>
        <translation>%1 没有完整性校验信息</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Unzip failed: %1</source>
        <translation>解压失败：%1</translation>
    </message>
    <message>
        <source>%1 not found in the archive</source>
        <translation>压缩包中没有 %1</translation>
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
        <translation>无法下载校验值列表</translation>
    </message>
    <message>
        <source>Video downloads need extra components</source>
        <translation>下载视频需要额外组件</translation>
    </message>
    <message>
        <source>Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. You can manage components with “vexlo components”.</source>
        <translation>Vexlo 需要先下载 %1（约 %2 MB）才能下载视频，只需一次。可以用“vexlo components”管理组件。</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Video components are not installed. Install them with “vexlo components install”, then retry with “vexlo retry all-failed”.</source>
        <translation>视频组件尚未安装。请用“vexlo components install”安装，再用“vexlo retry all-failed”重试。</translation>
    </message>
    <message>
        <source>No build available for %1</source>
        <translation>没有适用于 %1 的版本</translation>
    </message>
    <message>
        <source>No checksum found for %1</source>
        <translation>未找到 %1 的校验值</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <translation>无法下载 %1：%2</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>%1 download</source>
        <translation>%1 下载</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>正在校验…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>已安装 · %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>下载 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>取消 %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>重试 %1</translation>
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
        <translation>从支持的网站获取视频和音频</translation>
    </message>
    <message>
        <source>Merges video and audio for high-quality downloads, converts to MP3/M4A</source>
        <translation>为高画质下载合并视频和音频，并可转换为 MP3/M4A</translation>
    </message>
</context>
<context>
    <name>ComponentsPane</name>
    <message>
        <source>To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads – get them one at a time when you need them, or all at once.</source>
        <translation>为了让安装包保持小巧，Vexlo 只自带文件和种子下载引擎。下面的组件用于下载视频——需要时逐个获取，或一次全部获取。</translation>
    </message>
    <message>
        <source>Download All (%1 MB)</source>
        <translation>全部下载（%1 MB）</translation>
    </message>
    <message>
        <source>All components installed</source>
        <translation>所有组件均已安装</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Multi-connection file downloads, torrents, magnets</source>
        <translation>多连接文件下载、种子、磁力链接</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Included with the app</source>
        <translation>随应用提供</translation>
    </message>
    <message>
        <source>Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.</source>
        <translation>组件从其官方发布页下载，安装前用 SHA-256 校验，并保存在 %1。</translation>
    </message>
</context>
<context>
    <name>DashboardFigures</name>
    <message>
        <source>Smart · tuning automatically</source>
        <translation>智能 · 自动调节</translation>
    </message>
    <message>
        <source>Scheduled limit · %1</source>
        <translation>定时限速 · %1</translation>
    </message>
    <message>
        <source>Smart · uploads held to %1</source>
        <translation>智能 · 上传限制在 %1</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source>Limited · %1</source>
        <translation>限速 · %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>今天：%1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>引擎出错</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在启动…</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Download engine status</source>
        <translation>下载引擎状态</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Vexlo keeps running</source>
        <translation>Vexlo 仍在运行</translation>
    </message>
    <message>
        <source>Your downloads go on. To open the window again, start Vexlo from the applications menu or choose Open Vexlo there.</source>
        <translation>下载会继续进行。要再次打开窗口，请从应用程序菜单启动 Vexlo，或在那里选择“打开 Vexlo”。</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Could not create the diagnostics file</source>
        <translation>无法创建诊断文件</translation>
    </message>
</context>
<context>
    <name>DoneAction</name>
    <message>
        <source>Sleep Now</source>
        <translation>立即睡眠</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in 30 seconds.</source>
        <translation>电脑将在 30 秒后进入睡眠。</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>立即关机</translation>
    </message>
    <message>
        <source>Your computer will shut down in 30 seconds.</source>
        <translation>电脑将在 30 秒后关机。</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>立即退出</translation>
    </message>
    <message>
        <source>Vexlo will quit in 30 seconds.</source>
        <translation>Vexlo 将在 30 秒后退出。</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Put the computer to sleep</source>
        <translation>让电脑睡眠</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>关闭电脑</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>退出 Vexlo</translation>
    </message>
    <message>
        <source>All downloads are finished</source>
        <translation>所有下载均已完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>this system offers no power control</source>
        <translation>此系统不支持电源控制</translation>
    </message>
</context>
<context>
    <name>DownloadFilter</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Vexlo has a problem with its saved downloads</source>
        <translation>Vexlo 保存的下载列表出了问题</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>无法读取压缩包</translation>
    </message>
    <message>
        <source>needs %1 of free space</source>
        <translation>需要 %1 可用空间</translation>
    </message>
    <message>
        <source>the disk is nearly full</source>
        <translation>磁盘快满了</translation>
    </message>
    <message>
        <source>Not unpacked</source>
        <translation>未解压</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Not a link Vexlo can download</source>
        <translation>Vexlo 无法下载此链接</translation>
    </message>
    <message>
        <source>Cookies, referrer and user agent cannot hold line breaks</source>
        <translation>Cookie、Referrer 和 User-Agent 中不能包含换行</translation>
    </message>
    <message>
        <source>The torrent file could not be read</source>
        <translation>无法读取种子文件</translation>
    </message>
    <message>
        <source>You already downloaded this</source>
        <translation>你已经下载过这个文件</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video pages are not downloaded by aria2</source>
        <translation>视频页面不由 aria2 下载</translation>
    </message>
    <message>
        <source>Not enough disk space: needs %1, %2 free</source>
        <translation>磁盘空间不足：需要 %1，可用 %2</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>needs %1, %2 free</source>
        <translation>需要 %1，可用 %2</translation>
    </message>
    <message>
        <source>yt-dlp reported a file outside the download folder</source>
        <translation>yt-dlp 报告的文件不在下载文件夹中</translation>
    </message>
    <message>
        <source>aria2 stopped unexpectedly: %1</source>
        <translation>aria2 意外停止：%1</translation>
    </message>
</context>
<context>
    <name>DownloadPage</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>搜索下载</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>清除已完成</translation>
    </message>
</context>
<context>
    <name>DownloadSettingsModel</name>
    <message>
        <source>Uses the Limited speed from the Dashboard (%1).</source>
        <translation>使用概览中的“限速”速度（%1）。</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Fetching info</source>
        <translation>正在获取信息</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Waiting for network</source>
        <translation>等待网络</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>已计划</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>做种中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>DownloadsPane</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>按文件类型将下载归入子文件夹</translation>
    </message>
    <message>
        <source>Speed &amp; connections</source>
        <translation>速度与连接</translation>
    </message>
    <message>
        <source>Simultaneous downloads: %1</source>
        <translation>同时下载数：%1</translation>
    </message>
    <message>
        <source>Connections per file: %1</source>
        <translation>每个文件的连接数：%1</translation>
    </message>
    <message>
        <source>Smart speed</source>
        <translation>智能速度</translation>
    </message>
    <message>
        <source>Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.</source>
        <translation>Vexlo 会在下载时自动调整：根据测得的带宽决定同时下载的数量，并限制上传以免拖慢下载。速度不会超过你的网络上限。</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>KB/s (0 = unlimited)</source>
        <translation>KB/s（0 = 不限速）</translation>
    </message>
    <message>
        <source>After downloading</source>
        <translation>下载完成后</translation>
    </message>
    <message>
        <source>Unpack archives automatically (zip, rar, 7z, tar)</source>
        <translation>自动解压压缩包（zip、rar、7z、tar）</translation>
    </message>
    <message>
        <source>Move the archive to the Trash after unpacking</source>
        <translation>解压后将压缩包移到废纸篓</translation>
    </message>
    <message>
        <source>When all downloads finish</source>
        <translation>所有下载完成后</translation>
    </message>
    <message>
        <source>Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.</source>
        <translation>只执行一次，有 30 秒可取消的倒计时，之后恢复为“不执行任何操作”。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Only download during set hours</source>
        <translation>仅在设定时段内下载</translation>
    </message>
    <message>
        <source>Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.</source>
        <translation>在此时段之外，新下载会以“已计划”状态等待。点击下载上的“继续”可立即开始。</translation>
    </message>
    <message>
        <source>Limit speed during set hours</source>
        <translation>在设定时段内限速</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Resume unfinished downloads when Vexlo launches</source>
        <translation>Vexlo 启动时继续未完成的下载</translation>
    </message>
    <message>
        <source>Pause when the network drops and resume when it returns</source>
        <translation>网络断开时暂停，恢复后继续</translation>
    </message>
    <message>
        <source>Retry on error: %1 times</source>
        <translation>出错时重试：%1 次</translation>
    </message>
    <message>
        <source>Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).</source>
        <translation>Vexlo 会保存每个文件的进度。关机、断网或退出应用后，下载会从停下的地方继续（前提是服务器支持断点续传——大多数都支持）。</translation>
    </message>
    <message>
        <source>Changes to connections per file apply to new downloads after restarting Vexlo.</source>
        <translation>每个文件连接数的更改会在重启 Vexlo 后对新下载生效。</translation>
    </message>
</context>
<context>
    <name>DragDescription</name>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent file</source>
        <translation>种子文件</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>磁力链接</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Add Link</source>
        <translation>添加链接</translation>
    </message>
</context>
<context>
    <name>FileCategory</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The server sent more data than expected</source>
        <translation>服务器发送的数据超出预期</translation>
    </message>
    <message>
        <source>The server stopped responding</source>
        <translation>服务器停止响应</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>Components are only downloaded over secure (HTTPS) links</source>
        <translation>组件只通过安全（HTTPS）链接下载</translation>
    </message>
    <message>
        <source>Server returned error %1</source>
        <translation>服务器返回错误 %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选择 %1 项</translation>
    </message>
</context>
<context>
    <name>Fmt</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
</context>
<context>
    <name>FolderStep</name>
    <message>
        <source>Where downloads go</source>
        <translation>下载保存位置</translation>
    </message>
    <message>
        <source>Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.</source>
        <translation>Vexlo 会按类型把完成的文件归入文件夹，不用再在一大堆下载里翻找。</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>按文件类型将下载归入子文件夹</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>登录时启动 Vexlo</translation>
    </message>
    <message>
        <source>Show task bar icon</source>
        <translation>在任务栏显示图标</translation>
    </message>
    <message>
        <source>Notify when a download finishes</source>
        <translation>下载完成时通知</translation>
    </message>
    <message>
        <source>Link capture</source>
        <translation>链接捕获</translation>
    </message>
    <message>
        <source>Drag and drop onto the notch (torrents, magnets, links)</source>
        <translation>拖放到顶部放置区（种子、磁力链接、链接）</translation>
    </message>
    <message>
        <source>Show download progress beside the notch</source>
        <translation>在顶部放置区旁显示下载进度</translation>
    </message>
    <message>
        <source>Global shortcut %1: download the link on the clipboard</source>
        <translation>全局快捷键 %1：下载剪贴板中的链接</translation>
    </message>
    <message>
        <source>Clipboard capture</source>
        <translation>剪贴板捕获</translation>
    </message>
    <message>
        <source>When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.</source>
        <translation>复制常见下载格式的链接时，Vexlo 会接手并开始下载。在 Vexlo 内复制的链接和剪贴板中的隐藏内容（如密码）会被忽略。</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>捕获你复制的链接</translation>
    </message>
    <message>
        <source>Start downloading right away (off: ask first)</source>
        <translation>立即开始下载（关闭：先询问）</translation>
    </message>
    <message>
        <source>Video and music pages</source>
        <translation>视频和音乐页面</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart Vexlo to apply the new language.</source>
        <translation>重启 Vexlo 以应用新语言。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Welcome guide</source>
        <translation>欢迎指南</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>再次显示</translation>
    </message>
    <message>
        <source>Default app</source>
        <translation>默认应用</translation>
    </message>
    <message>
        <source>Open magnet links and .torrent files with Vexlo</source>
        <translation>用 Vexlo 打开磁力链接和 .torrent 文件</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>设为默认</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsModel</name>
    <message>
        <source>Could not set as default: %1</source>
        <translation>无法设为默认：%1</translation>
    </message>
    <message>
        <source>Vexlo is now the default app.</source>
        <translation>Vexlo 现在是默认应用。</translation>
    </message>
</context>
<context>
    <name>HotkeyManager</name>
    <message>
        <source>Link added</source>
        <translation>已添加链接</translation>
    </message>
    <message>
        <source>From clipboard · %1</source>
        <translation>来自剪贴板 · %1</translation>
    </message>
    <message>
        <source>No links on the clipboard</source>
        <translation>剪贴板中没有链接</translation>
    </message>
    <message>
        <source>Copy a link, then press %1.</source>
        <translation>先复制一个链接，再按 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n links added</source>
        <translation>
            <numerusform>已添加 %n 个链接</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IslandStatus</name>
    <message>
        <source>No active downloads</source>
        <translation>没有进行中的下载</translation>
    </message>
    <message numerus="yes">
        <source>%n downloading</source>
        <translation>
            <numerusform>%n 个下载中</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a link or .torrent here</source>
        <translation>把链接或 .torrent 拖到这里</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在启动…</translation>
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
        <translation>Vexlo 放置区</translation>
    </message>
    <message>
        <source>Try a file link, video page, magnet or .torrent</source>
        <translation>试试文件链接、视频页面、磁力链接或 .torrent</translation>
    </message>
</context>
<context>
    <name>IslandWindow</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vexlo 放置区</translation>
    </message>
</context>
<context>
    <name>LicenseSheet</name>
    <message>
        <source>%1 License</source>
        <translation>%1 许可证</translation>
    </message>
    <message>
        <source>License file</source>
        <translation>许可证文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LinkClassifier</name>
    <message>
        <source>Magnet link</source>
        <translation>磁力链接</translation>
    </message>
</context>
<context>
    <name>LinkUpdate</name>
    <message>
        <source>Update Link</source>
        <translation>更新链接</translation>
    </message>
    <message>
        <source>Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.</source>
        <translation>粘贴同一文件的新链接。Vexlo 会保留已下载的部分并从那里继续。</translation>
    </message>
    <message>
        <source>Update and Resume</source>
        <translation>更新并继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>That link can&apos;t be used</source>
        <translation>无法使用该链接</translation>
    </message>
    <message>
        <source>Paste a direct link to the file (http, https or ftp).</source>
        <translation>请粘贴文件的直接链接（http、https 或 ftp）。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>LinuxNotifier</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.</source>
        <translation>复制或点击下载链接，把 .torrent 拖到顶部放置区，或用 + 粘贴链接。</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>没有结果</translation>
    </message>
    <message>
        <source>Try a different name or link.</source>
        <translation>换个名称或链接试试。</translation>
    </message>
    <message>
        <source>Nothing in %1</source>
        <translation>%1 中没有内容</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>还没有下载</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>%1 active · %2</source>
        <translation>%1 个进行中 · %2</translation>
    </message>
    <message>
        <source>Download the copied link?</source>
        <translation>下载复制的链接吗？</translation>
    </message>
    <message numerus="yes">
        <source>Download %n copied links?</source>
        <translation>
            <numerusform>下载复制的 %n 个链接吗？</numerusform>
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
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>全部继续</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Video components</source>
        <translation>视频组件</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>还没有下载</translation>
    </message>
    <message>
        <source>Paste a link or drop it on the notch.</source>
        <translation>粘贴链接，或把它拖到顶部放置区。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Open Vexlo</source>
        <translation>打开 Vexlo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>退出 Vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Vexlo</source>
        <translation>
            <numerusform>Vexlo 中还有 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPresenter</name>
    <message>
        <source>Open Vexlo</source>
        <translation>打开 Vexlo</translation>
    </message>
    <message>
        <source>Open Downloads Folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>全部继续</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>退出 Vexlo</translation>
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
        <translation>未安装 vexlo-native-host，因此 %1 无法连接 Vexlo。</translation>
    </message>
    <message>
        <source>This build of Vexlo lacks the manifest for %1.</source>
        <translation>此版本的 Vexlo 缺少 %1 的清单文件。</translation>
    </message>
    <message>
        <source>Could not register Vexlo with %1: %2</source>
        <translation>无法在 %1 中注册 Vexlo：%2</translation>
    </message>
    <message>
        <source>Could not remove Vexlo from %1: %2</source>
        <translation>无法从 %1 中移除 Vexlo：%2</translation>
    </message>
</context>
<context>
    <name>NotchDropController</name>
    <message>
        <source>Link not recognized</source>
        <translation>无法识别该链接</translation>
    </message>
    <message>
        <source>Added to Vexlo</source>
        <translation>已添加到 Vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads added</source>
        <translation>
            <numerusform>已添加 %n 个下载</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>磁力链接</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Your browser can’t see it yet</source>
        <translation>浏览器还检测不到它</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>尚未启用</translation>
    </message>
    <message>
        <source>Enabled in your browser</source>
        <translation>已在浏览器中启用</translation>
    </message>
</context>
<context>
    <name>OnboardingRail</name>
    <message>
        <source>Downloads, handled.</source>
        <translation>下载，交给 Vexlo。</translation>
    </message>
    <message>
        <source>Made by the Vexlo developers</source>
        <translation>由 Vexlo 开发者制作</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Start Using Vexlo</source>
        <translation>开始使用 Vexlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>OpenSource</name>
    <message>
        <source>Multi-connection HTTP/FTP, BitTorrent and magnet downloads</source>
        <translation>多连接 HTTP/FTP、BitTorrent 和磁力链接下载</translation>
    </message>
    <message>
        <source>Merges video and audio, converts to MP3/M4A</source>
        <translation>合并视频和音频，转换为 MP3/M4A</translation>
    </message>
    <message>
        <source>Downloads video and audio from supported sites</source>
        <translation>从支持的网站下载视频和音频</translation>
    </message>
    <message>
        <source>Application framework: windows, networking, settings</source>
        <translation>应用框架：窗口、网络、设置</translation>
    </message>
    <message>
        <source>Asynchronous work written as coroutines</source>
        <translation>以协程编写的异步任务</translation>
    </message>
    <message>
        <source>%1 is missing from this build. Install the package it comes from and build Vexlo again.</source>
        <translation>此构建中缺少 %1。请安装提供它的软件包，然后重新构建 Vexlo。</translation>
    </message>
</context>
<context>
    <name>OpenSourceModel</name>
    <message>
        <source>%1 (not downloaded)</source>
        <translation>%1（未下载）</translation>
    </message>
</context>
<context>
    <name>OpenSourcePane</name>
    <message>
        <source>Vexlo uses the open-source software below, run as separate programs. To keep the installer small the source code is not bundled – download each one or all of them here, matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.</source>
        <translation>Vexlo 使用下列开源软件，它们作为独立程序运行。为了让安装包保持小巧，源代码没有打包在内——可在这里逐个或全部下载，版本与本机完全一致。文件保存在 Documents/Vexlo/Archives。</translation>
    </message>
    <message>
        <source>Download All Source Code</source>
        <translation>下载全部源代码</translation>
    </message>
    <message>
        <source>GPL</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>bundled</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>查看许可证</translation>
    </message>
    <message>
        <source>View the %1 license</source>
        <translation>查看 %1 的许可证</translation>
    </message>
    <message>
        <source>Project Page</source>
        <translation>项目主页</translation>
    </message>
    <message>
        <source>%1 project page</source>
        <translation>%1 项目主页</translation>
    </message>
    <message>
        <source>Download Source %1</source>
        <translation>下载 %1 源代码</translation>
    </message>
    <message>
        <source>Source on Project Site</source>
        <translation>在项目网站获取源代码</translation>
    </message>
    <message>
        <source>Build info:</source>
        <translation>构建信息：</translation>
    </message>
    <message>
        <source>Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs by e-mail, or with questions about their licences. This offer is valid for at least 3 years from the day you received this version of Vexlo.</source>
        <translation>书面承诺：任何人都可以发邮件至 vexlo@ombrel.com 索取这些程序的源代码，或咨询其许可证问题。本承诺自你获得此版本 Vexlo 之日起至少 3 年内有效。</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>PromptedQualityAsker</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>为这个视频选择画质。默认以 %1 下载。</translation>
    </message>
</context>
<context>
    <name>QmlPrompter</name>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QualityContent</name>
    <message>
        <source>Video quality</source>
        <translation>视频画质</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>粘贴链接…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
</context>
<context>
    <name>ReadyContent</name>
    <message>
        <source>Drop to download</source>
        <translation>拖放即可下载</translation>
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
        <translation>完成的下载会显示在这里。</translation>
    </message>
    <message>
        <source>Recent downloads</source>
        <translation>最近的下载</translation>
    </message>
</context>
<context>
    <name>RecentRow</name>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>RelativeDate</name>
    <message>
        <source>last year</source>
        <translation>去年</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>%1 年前</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>明年</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>%1 年后</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>%1 个月前</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>%1 个月后</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>%1 weeks ago</source>
        <translation>%1 周前</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>下周</translation>
    </message>
    <message>
        <source>in %1 weeks</source>
        <translation>%1 周后</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>%1 天后</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 小时前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>%1 小时后</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 分钟前</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 分钟后</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>%1 分钟后</translation>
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
        <translation>1 秒后</translation>
    </message>
    <message>
        <source>in %1 seconds</source>
        <translation>%1 秒后</translation>
    </message>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Choose the Download Folder</source>
        <translation>选择下载文件夹</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings sections</source>
        <translation>设置分区</translation>
    </message>
</context>
<context>
    <name>SettingsWindowModel</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>组件</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>开源软件</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Add Link (Ctrl+N)</source>
        <translation>添加链接 (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>FOLDERS</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>SidebarFolderRow</name>
    <message>
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
</context>
<context>
    <name>SpeedLimitCard</name>
    <message>
        <source>SPEED LIMIT</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Smart: Vexlo tunes speed automatically</source>
        <translation>智能：Vexlo 自动调节速度</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>限速</translation>
    </message>
</context>
<context>
    <name>TargetedContent</name>
    <message>
        <source>Release to download</source>
        <translation>松开即可下载</translation>
    </message>
</context>
<context>
    <name>TaskContextMenu</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <translation>校验文件…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Update Link…</source>
        <translation>更新链接…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Remove and Move File to Trash</source>
        <translation>移除并将文件移到废纸篓</translation>
    </message>
</context>
<context>
    <name>TaskIds</name>
    <message>
        <source>no download id given</source>
        <translation>未提供下载 ID</translation>
    </message>
    <message>
        <source>no download has the id %1</source>
        <translation>没有 ID 为 %1 的下载</translation>
    </message>
    <message>
        <source>%1 is the start of %2 download ids: give more of it</source>
        <translation>%1 是 %2 个下载 ID 的开头：请多输入几位</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>TaskListing</name>
    <message>
        <source>retrying in %1 s</source>
        <translation>%1 秒后重试</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>outside the download hours</source>
        <translation>不在下载时段内</translation>
    </message>
    <message>
        <source>no peers</source>
        <translation>没有节点</translation>
    </message>
    <message>
        <source>no downloads</source>
        <translation>没有下载</translation>
    </message>
</context>
<context>
    <name>TaskPresentation</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Waiting for video components…</source>
        <translation>正在等待视频组件…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 个做种者</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation>
            <numerusform>%n 个做种者</numerusform>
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
        <translation>暂停</translation>
    </message>
    <message>
        <source>Retry (resume)</source>
        <translation>重试（续传）</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>从列表中移除</translation>
    </message>
</context>
<context>
    <name>TaskStore</name>
    <message>
        <source>not a list Vexlo can read</source>
        <translation>不是 Vexlo 能读取的列表</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). It was kept as %3.</source>
        <translation>无法读取 %1（%2）。已将它保留为 %3。</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), nor moved aside; changes cannot be saved.</source>
        <translation>无法读取 %1（%2），也无法移到一旁；更改无法保存。</translation>
    </message>
    <message>
        <source>Vexlo cannot save its downloads (%1). It keeps trying.</source>
        <translation>Vexlo 无法保存下载列表（%1），会继续尝试。</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>TimeRangeRow</name>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
</context>
<context>
    <name>TorrentPane</name>
    <message>
        <source>Seed</source>
        <translation>做种</translation>
    </message>
    <message>
        <source>Keep seeding after a download finishes</source>
        <translation>下载完成后继续做种</translation>
    </message>
    <message>
        <source>Stop seeding at ratio</source>
        <translation>达到分享率后停止做种</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Enable DHT (find peers without a tracker)</source>
        <translation>启用 DHT（无需 Tracker 即可找到节点）</translation>
    </message>
    <message>
        <source>BitTorrent port</source>
        <translation>BitTorrent 端口</translation>
    </message>
    <message>
        <source>Drag a .torrent file or magnet link onto the notch to start downloading.</source>
        <translation>把 .torrent 文件或磁力链接拖到顶部放置区即可开始下载。</translation>
    </message>
    <message>
        <source>Changes in this section apply after restarting Vexlo.</source>
        <translation>此部分的更改在重启 Vexlo 后生效。</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>Updates are off in test builds</source>
        <translation>测试版本已关闭更新</translation>
    </message>
    <message>
        <source>This build has no update service. New versions of Vexlo come with your system&apos;s package manager.</source>
        <translation>此版本没有更新服务。Vexlo 的新版本由系统的软件包管理器提供。</translation>
    </message>
</context>
<context>
    <name>VideoEngine</name>
    <message>
        <source>Video components are not installed – Vexlo will offer to download them when you click Download</source>
        <translation>视频组件尚未安装——点击“下载”时 Vexlo 会提示下载它们</translation>
    </message>
    <message>
        <source>yt-dlp not found</source>
        <translation>找不到 yt-dlp</translation>
    </message>
    <message>
        <source>Could not read video info</source>
        <translation>无法读取视频信息</translation>
    </message>
    <message>
        <source>yt-dlp exited with code %1</source>
        <translation>yt-dlp 退出，代码 %1</translation>
    </message>
</context>
<context>
    <name>VideoOptionsGroup</name>
    <message>
        <source>Video options</source>
        <translation>视频选项</translation>
    </message>
    <message>
        <source>Fetching video info…</source>
        <translation>正在获取视频信息…</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>整个播放列表</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>字幕语言</translation>
    </message>
</context>
<context>
    <name>VideoPane</name>
    <message>
        <source>Defaults</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Download subtitles (embedded in the video)</source>
        <translation>下载字幕（嵌入视频）</translation>
    </message>
    <message>
        <source>Ask for quality on the notch when a video link is captured</source>
        <translation>捕获视频链接时在顶部询问画质</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Use login cookies from</source>
        <translation>使用登录 Cookie 来自</translation>
    </message>
    <message>
        <source>Needed for private or age-restricted videos and for posts that require login.</source>
        <translation>私密视频、年龄限制视频以及需要登录的帖子需要用到。</translation>
    </message>
    <message>
        <source>Video engine (yt-dlp)</source>
        <translation>视频引擎（yt-dlp）</translation>
    </message>
    <message>
        <source>Update yt-dlp automatically every day</source>
        <translation>每天自动更新 yt-dlp</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message>
        <source>Update yt-dlp Now</source>
        <translation>立即更新 yt-dlp</translation>
    </message>
</context>
<context>
    <name>VideoQuality</name>
    <message>
        <source>Best (any codec)</source>
        <translation>最佳（任意编码）</translation>
    </message>
    <message>
        <source>Compatible MP4 (H.264)</source>
        <translation>兼容 MP4（H.264）</translation>
    </message>
    <message>
        <source>4K (2160p)</source>
        <translation>4K（2160p）</translation>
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
        <translation>仅音频 – MP3</translation>
    </message>
    <message>
        <source>Audio only – M4A</source>
        <translation>仅音频 – M4A</translation>
    </message>
</context>
<context>
    <name>VideoSettingsModel</name>
    <message>
        <source>not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Update failed: this yt-dlp comes with the system; update it with its package manager, or get Vexlo&apos;s own copy under Components.</source>
        <translation>更新失败：此 yt-dlp 由系统提供；请用软件包管理器更新，或在“组件”中获取 Vexlo 自己的副本。</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>欢迎使用 Vexlo</translation>
    </message>
    <message>
        <source>One small app for every download on your computer. Setup takes about a minute.</source>
        <translation>一个小巧的应用，搞定电脑上的所有下载。设置大约只需一分钟。</translation>
    </message>
    <message>
        <source>Fast, resumable downloads</source>
        <translation>快速、可续传的下载</translation>
    </message>
    <message>
        <source>Multi-connection downloads that pick up where they left off.</source>
        <translation>多连接下载，从中断处接着下。</translation>
    </message>
    <message>
        <source>Video and music</source>
        <translation>视频和音乐</translation>
    </message>
    <message>
        <source>Save videos and audio from supported sites, up to 4K.</source>
        <translation>从支持的网站保存视频和音频，最高 4K。</translation>
    </message>
    <message>
        <source>Torrents and magnets</source>
        <translation>种子和磁力链接</translation>
    </message>
    <message>
        <source>Drop a .torrent or magnet link on the notch and it starts.</source>
        <translation>把 .torrent 或磁力链接拖到顶部放置区就会开始下载。</translation>
    </message>
    <message>
        <source>Tidy by default</source>
        <translation>默认井井有条</translation>
    </message>
    <message>
        <source>Finished files are sorted into folders by type.</source>
        <translation>完成的文件会按类型归入文件夹。</translation>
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
        <translation>Vexlo 设置</translation>
    </message>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>欢迎使用 Vexlo</translation>
    </message>
    <message>
        <source>Add Download</source>
        <translation>添加下载</translation>
    </message>
</context>
<context>
    <name>X11DragMonitor</name>
    <message>
        <source>The drop zone is not available in a Wayland session.</source>
        <translation>Wayland 会话中无法使用放置区。</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>没有可用的 X11 显示。</translation>
    </message>
    <message>
        <source>The X server lacks the XFixes or XInput 2 extension the drop zone needs.</source>
        <translation>X 服务器缺少放置区所需的 XFixes 或 XInput 2 扩展。</translation>
    </message>
</context>
<context>
    <name>X11HotkeyGrabber</name>
    <message>
        <source>Global shortcuts are not available in a Wayland session.</source>
        <translation>Wayland 会话中无法使用全局快捷键。</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>没有可用的 X11 显示。</translation>
    </message>
</context>
</TS>
