<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
