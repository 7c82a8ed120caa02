<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutModel</name>
    <message>
        <source>Export Diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP 압축 파일 (*.zip)</translation>
    </message>
</context>
<context>
    <name>AboutPane</name>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Send diagnostics</source>
        <translation>진단 정보 보내기</translation>
    </message>
    <message>
        <source>Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail to vexlo@ombrel.com. Cookies and link tokens are left out.</source>
        <translation>Vexlo 로그와 설정 요약을 .zip으로 저장합니다. vexlo@ombrel.com으로 보내는 메일에 첨부하세요. 쿠키와 링크 토큰은 빠집니다.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>업데이트 자동 확인</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>업데이트 자동 다운로드</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. Their source code is available under “Open Source”.</source>
        <translation>Vexlo는 aria2(GPLv2), yt-dlp(Unlicense), FFmpeg(LGPL/GPL)를 별도 프로그램으로 실행합니다. 소스 코드는 “오픈 소스”에서 받을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ActiveTasksCard</name>
    <message>
        <source>ACTIVE TASKS</source>
        <translation>진행 중인 작업</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>SEEDING</source>
        <translation>시딩 중</translation>
    </message>
    <message>
        <source>Active downloads</source>
        <translation>진행 중인 다운로드</translation>
    </message>
    <message numerus="yes">
        <source>Show all %n active downloads</source>
        <translation>
            <numerusform>진행 중인 다운로드 %n개 모두 보기</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddDownloadModel</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>토렌트</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>마그넷</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message numerus="yes">
        <source>Download %n Links</source>
        <translation>
            <numerusform>링크 %n개 다운로드</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>재생목록 · 동영상 1개</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>재생목록 · 동영상 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddWindow</name>
    <message>
        <source>Choose .torrent File…</source>
        <translation>.torrent 파일 선택…</translation>
    </message>
    <message>
        <source>Torrent files (*.torrent)</source>
        <translation>토렌트 파일 (*.torrent)</translation>
    </message>
    <message>
        <source>Metalink files (*.metalink *.meta4)</source>
        <translation>Metalink 파일 (*.metalink *.meta4)</translation>
    </message>
    <message>
        <source>Paste links (one per line)</source>
        <translation>링크 붙여넣기(한 줄에 하나씩)</translation>
    </message>
    <message>
        <source>Batch tip: photo_[01-50].jpg expands to 50 links.</source>
        <translation>팁: photo_[01-50].jpg는 링크 50개로 펼쳐집니다.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>No valid links yet</source>
        <translation>아직 유효한 링크가 없습니다</translation>
    </message>
    <message>
        <source>Force video mode</source>
        <translation>동영상 모드 강제</translation>
    </message>
    <message>
        <source>Use yt-dlp for sites not on the built-in list (1,800+ sites supported)</source>
        <translation>기본 목록에 없는 사이트에도 yt-dlp 사용(1,800개 이상 사이트 지원)</translation>
    </message>
    <message>
        <source>Add paused</source>
        <translation>일시 정지 상태로 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Aria2Engine</name>
    <message>
        <source>aria2 RPC is not responding</source>
        <translation>aria2 RPC가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>aria2 RPC is not responding: %1</source>
        <translation>aria2 RPC가 응답하지 않습니다: %1</translation>
    </message>
    <message>
        <source>aria2 could not start (exit code %1)</source>
        <translation>aria2를 시작할 수 없습니다(종료 코드 %1)</translation>
    </message>
    <message>
        <source>aria2 could not start: %1</source>
        <translation>aria2를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>aria2 is not running</source>
        <translation>aria2가 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>aria2c is missing from the app</source>
        <translation>앱에 aria2c가 없습니다</translation>
    </message>
    <message>
        <source>Invalid RPC response</source>
        <translation>잘못된 RPC 응답</translation>
    </message>
    <message>
        <source>RPC error</source>
        <translation>RPC 오류</translation>
    </message>
    <message>
        <source>addUri: invalid response</source>
        <translation>addUri: 잘못된 응답</translation>
    </message>
    <message>
        <source>addTorrent: invalid response</source>
        <translation>addTorrent: 잘못된 응답</translation>
    </message>
</context>
<context>
    <name>BrowserStep</name>
    <message>
        <source>Turn on the browser extension</source>
        <translation>브라우저 확장 프로그램 켜기</translation>
    </message>
    <message>
        <source>With the extension on, clicking a download link in your browser sends it straight to Vexlo.</source>
        <translation>확장 프로그램을 켜면 브라우저에서 다운로드 링크를 클릭할 때 바로 Vexlo로 보내집니다.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>확장 프로그램</translation>
    </message>
    <message>
        <source>Vexlo for your browser</source>
        <translation>브라우저용 Vexlo</translation>
    </message>
    <message>
        <source>Click “Open Browser Settings”.</source>
        <translation>“브라우저 설정 열기”를 클릭합니다.</translation>
    </message>
    <message>
        <source>Click “Install” beside your browser.</source>
        <translation>사용하는 브라우저 옆의 “설치”를 클릭합니다.</translation>
    </message>
    <message>
        <source>Load the extension from the folder Vexlo shows you.</source>
        <translation>Vexlo가 보여 주는 폴더에서 확장 프로그램을 불러옵니다.</translation>
    </message>
    <message>
        <source>Open Browser Settings</source>
        <translation>브라우저 설정 열기</translation>
    </message>
    <message>
        <source>Using another browser? You can add its extension later in Settings ▸ Browsers.</source>
        <translation>다른 브라우저를 쓰시나요? 나중에 설정 ▸ 브라우저에서 확장 프로그램을 추가할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>BrowsersModel</name>
    <message>
        <source>Not running</source>
        <translation>실행 중이 아님</translation>
    </message>
    <message>
        <source>Listening on 127.0.0.1:%1</source>
        <translation>127.0.0.1:%1에서 대기 중</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>%1 can’t see it yet</source>
        <translation>%1에서 아직 인식하지 못합니다</translation>
    </message>
    <message>
        <source>Not turned on in %1 yet</source>
        <translation>%1에서 아직 켜지지 않았습니다</translation>
    </message>
    <message>
        <source>Enabled in %1</source>
        <translation>%1에서 켜짐</translation>
    </message>
    <message>
        <source>The extension could not be copied into Vexlo&apos;s data folder.</source>
        <translation>확장 프로그램을 Vexlo 데이터 폴더에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Vexlo listens on port %1 from its next start.</source>
        <translation>Vexlo는 다음 시작부터 포트 %1에서 수신합니다.</translation>
    </message>
</context>
<context>
    <name>BrowsersPane</name>
    <message>
        <source>Capture downloads from browsers</source>
        <translation>브라우저의 다운로드 가져오기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Browser extension</source>
        <translation>브라우저 확장 프로그램</translation>
    </message>
    <message>
        <source>If clicking a download link does nothing: make sure the Vexlo extension is turned on and allowed on every website, then reload the page. Hold Alt while clicking to download with the browser instead.</source>
        <translation>다운로드 링크를 클릭해도 아무 일이 없다면 Vexlo 확장 프로그램이 켜져 있고 모든 웹사이트에서 허용되어 있는지 확인한 뒤 페이지를 새로 고치세요. Alt를 누른 채 클릭하면 브라우저로 다운로드합니다.</translation>
    </message>
    <message>
        <source>The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo when it is not running. Register the helper with each browser you use.</source>
        <translation>확장 프로그램이 다운로드를 Vexlo에 넘기고, 작은 도우미 프로그램이 Vexlo가 실행 중이 아닐 때 실행해 줍니다. 사용하는 브라우저마다 도우미를 등록하세요.</translation>
    </message>
    <message>
        <source>Not run yet</source>
        <translation>아직 실행되지 않음</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>%1에서 제거</translation>
    </message>
    <message>
        <source>Install for %1</source>
        <translation>%1에 설치</translation>
    </message>
    <message>
        <source>Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox</source>
        <translation>확장 프로그램 불러오기: Chromium, Chrome, Brave, Vivaldi, Firefox</translation>
    </message>
    <message>
        <source>1. Click “Show Extension Folder” below.
2. Open the browser’s extensions page (chrome://extensions, brave://extensions or vivaldi://extensions) and turn on Developer mode.
3. Click “Load unpacked” and choose that folder.
In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” and choose manifest.json in that folder.
(After the official release the extension can be installed from the Chrome Web Store.)</source>
        <translation>1. 아래의 “확장 프로그램 폴더 보기”를 클릭합니다.
2. 브라우저의 확장 프로그램 페이지(chrome://extensions, brave://extensions 또는 vivaldi://extensions)를 열고 개발자 모드를 켭니다.
3. “압축해제된 확장 프로그램을 로드합니다”를 클릭하고 그 폴더를 고릅니다.
Firefox에서는 about:debugging을 열고 “이 Firefox”를 고른 뒤 “임시 부가 기능 로드…”를 클릭하고 그 폴더의 manifest.json을 고릅니다.
(정식 출시 후에는 Chrome 웹 스토어에서 설치할 수 있습니다.)</translation>
    </message>
    <message>
        <source>Show Extension Folder</source>
        <translation>확장 프로그램 폴더 보기</translation>
    </message>
    <message>
        <source>Open Chrome Web Store</source>
        <translation>Chrome 웹 스토어 열기</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>CaptureStep</name>
    <message>
        <source>Grab links without thinking</source>
        <translation>링크를 손쉽게 가져오기</translation>
    </message>
    <message>
        <source>Vexlo can pick up downloads on its own. You can change any of this later in Settings.</source>
        <translation>Vexlo가 알아서 다운로드를 가져올 수 있습니다. 나중에 설정에서 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Drop to download</source>
        <translation>끌어 놓아 다운로드</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>복사한 링크 가져오기</translation>
    </message>
    <message>
        <source>Copy a download or video link and Vexlo starts it. Passwords are never read.</source>
        <translation>다운로드나 동영상 링크를 복사하면 Vexlo가 시작합니다. 비밀번호는 절대 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Drop onto the notch</source>
        <translation>상단 놓기 영역에 끌어 놓기</translation>
    </message>
    <message>
        <source>Drag a link, magnet or .torrent to the top of the screen.</source>
        <translation>링크, 마그넷, .torrent를 화면 위쪽으로 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>로그인할 때 Vexlo 실행</translation>
    </message>
    <message>
        <source>Vexlo lives in the tray and stays out of the way.</source>
        <translation>Vexlo는 트레이에 머물며 방해하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Checksum</name>
    <message>
        <source>Could not read the file</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Verify Checksum</source>
        <translation>체크섬 확인</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). Leave it empty to just show the SHA-256.</source>
        <translation>이 파일에 공개된 체크섬(MD5, SHA-1, SHA-256 또는 SHA-512)을 붙여넣으세요. 비워 두면 SHA-256만 보여 줍니다.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Checksum matches ✓</source>
        <translation>체크섬 일치 ✓</translation>
    </message>
    <message>
        <source>Checksum does NOT match</source>
        <translation>체크섬이 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>예상값:</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>실제값:</translation>
    </message>
    <message>
        <source>The file may be corrupted or altered. Download it again from a source you trust.</source>
        <translation>파일이 손상되었거나 변조되었을 수 있습니다. 믿을 수 있는 곳에서 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>체크섬이 아닙니다</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file: its digits, “sha256:DIGITS”, a line of sha256sum (“DIGITS  NAME”) or “SHA256 (NAME) = DIGITS”.</source>
        <translation>이 파일에 공개된 체크섬을 붙여넣으세요: 숫자만, “sha256:DIGITS”, sha256sum의 한 줄(“DIGITS  NAME”) 또는 “SHA256 (NAME) = DIGITS”.</translation>
    </message>
</context>
<context>
    <name>ClipboardWatcher</name>
    <message>
        <source>Copied link · downloading</source>
        <translation>복사한 링크 · 다운로드 중</translation>
    </message>
    <message numerus="yes">
        <source>%n links captured</source>
        <translation>
            <numerusform>링크 %n개를 가져왔습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandServer</name>
    <message>
        <source>added: %1</source>
        <translation>추가됨: %1</translation>
    </message>
    <message>
        <source>already downloading: %1</source>
        <translation>이미 다운로드 중: %1</translation>
    </message>
    <message>
        <source>already downloaded: %1</source>
        <translation>이미 다운로드함: %1</translation>
    </message>
    <message>
        <source>refused: %1 (%2)</source>
        <translation>거부됨: %1 (%2)</translation>
    </message>
    <message>
        <source>(“vexlo add --again LINK” downloads it again)</source>
        <translation>(“vexlo add --again LINK”로 다시 다운로드할 수 있습니다)</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>설치됨 %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>paused all downloads</source>
        <translation>모든 다운로드를 일시 정지했습니다</translation>
    </message>
    <message>
        <source>resumed all downloads</source>
        <translation>모든 다운로드를 재개했습니다</translation>
    </message>
    <message>
        <source>no when-done action is counting down</source>
        <translation>카운트다운 중인 완료 후 동작이 없습니다</translation>
    </message>
    <message>
        <source>the when-done action is cancelled</source>
        <translation>완료 후 동작을 취소했습니다</translation>
    </message>
    <message>
        <source>Vexlo is quitting</source>
        <translation>Vexlo를 종료하는 중입니다</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>알 수 없는 명령: %1</translation>
    </message>
    <message>
        <source>No downloadable link found in: %1</source>
        <translation>다운로드할 수 있는 링크가 없습니다: %1</translation>
    </message>
    <message>
        <source>no failed downloads</source>
        <translation>실패한 다운로드가 없습니다</translation>
    </message>
    <message>
        <source>%1 is %2: only failed, paused or waiting downloads can be retried</source>
        <translation>%1: %2 상태입니다. 실패, 일시 정지 또는 대기 중인 다운로드만 다시 시도할 수 있습니다</translation>
    </message>
    <message>
        <source>retrying: %1</source>
        <translation>다시 시도 중: %1</translation>
    </message>
    <message>
        <source>removed with its files: %1</source>
        <translation>파일과 함께 제거됨: %1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>제거됨: %1</translation>
    </message>
    <message numerus="yes">
        <source>cleared %n completed download(s); their files stay</source>
        <translation>
            <numerusform>완료된 다운로드 %n개를 정리했습니다. 파일은 그대로 남습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vexlo verify ID|FILE [CHECKSUM]</source>
        <translation>사용법: vexlo verify ID|FILE [CHECKSUM]</translation>
    </message>
    <message>
        <source>no finished file for %1: %2</source>
        <translation>%1에 완료된 파일이 없습니다: %2</translation>
    </message>
    <message>
        <source>no finished file for %1</source>
        <translation>%1에 완료된 파일이 없습니다</translation>
    </message>
    <message>
        <source>“vexlo components install” installs what is missing.</source>
        <translation>“vexlo components install”로 없는 구성 요소를 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>yt-dlp and ffmpeg are installed</source>
        <translation>yt-dlp와 ffmpeg가 설치되어 있습니다</translation>
    </message>
    <message>
        <source>saved: %1</source>
        <translation>저장됨: %1</translation>
    </message>
</context>
<context>
    <name>ComponentInstaller</name>
    <message>
        <source>Checksum mismatch – the downloaded file may be corrupted</source>
        <translation>체크섬 불일치 – 다운로드한 파일이 손상되었을 수 있습니다</translation>
    </message>
    <message>
        <source>Invalid component description</source>
        <translation>구성 요소 설명이 잘못되었습니다</translation>
    </message>
    <message>
        <source>%1 has no integrity information</source>
        <translation>%1에 무결성 정보가 없습니다</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Unzip failed: %1</source>
        <translation>압축 해제 실패: %1</translation>
    </message>
    <message>
        <source>%1 not found in the archive</source>
        <translation>압축 파일에 %1이(가) 없습니다</translation>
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
        <translation>체크섬 목록을 다운로드할 수 없습니다</translation>
    </message>
    <message>
        <source>Video downloads need extra components</source>
        <translation>동영상을 다운로드하려면 추가 구성 요소가 필요합니다</translation>
    </message>
    <message>
        <source>Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. You can manage components with “vexlo components”.</source>
        <translation>동영상을 다운로드하려면 %1(약 %2 MB)을 받아야 합니다. 한 번만 받으면 됩니다. 구성 요소는 “vexlo components”로 관리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Video components are not installed. Install them with “vexlo components install”, then retry with “vexlo retry all-failed”.</source>
        <translation>동영상 구성 요소가 설치되어 있지 않습니다. “vexlo components install”로 설치한 뒤 “vexlo retry all-failed”로 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No build available for %1</source>
        <translation>%1용 빌드가 없습니다</translation>
    </message>
    <message>
        <source>No checksum found for %1</source>
        <translation>%1의 체크섬을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <translation>%1을(를) 다운로드할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ComponentSection</name>
    <message>
        <source>Used for</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>다운로드 안 됨</translation>
    </message>
    <message>
        <source>%1 download</source>
        <translation>%1 다운로드</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>설치됨 · %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 업데이트</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 다시 시도</translation>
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
        <translation>지원되는 사이트에서 동영상과 오디오를 가져옵니다</translation>
    </message>
    <message>
        <source>Merges video and audio for high-quality downloads, converts to MP3/M4A</source>
        <translation>고화질 다운로드를 위해 동영상과 오디오를 합치고 MP3/M4A로 변환합니다</translation>
    </message>
</context>
<context>
    <name>ComponentsPane</name>
    <message>
        <source>To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads – get them one at a time when you need them, or all at once.</source>
        <translation>설치 파일을 작게 유지하려고 Vexlo에는 파일·토렌트 엔진만 들어 있습니다. 아래 구성 요소는 동영상 다운로드용입니다. 필요할 때 하나씩 또는 한꺼번에 받으세요.</translation>
    </message>
    <message>
        <source>Download All (%1 MB)</source>
        <translation>모두 다운로드(%1 MB)</translation>
    </message>
    <message>
        <source>All components installed</source>
        <translation>모든 구성 요소가 설치되었습니다</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>Multi-connection file downloads, torrents, magnets</source>
        <translation>다중 연결 파일 다운로드, 토렌트, 마그넷</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Included with the app</source>
        <translation>앱에 포함됨</translation>
    </message>
    <message>
        <source>Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.</source>
        <translation>구성 요소는 공식 배포 페이지에서 받아 설치 전에 SHA-256 체크섬으로 확인하고 %1에 저장합니다.</translation>
    </message>
</context>
<context>
    <name>DashboardFigures</name>
    <message>
        <source>Smart · tuning automatically</source>
        <translation>스마트 · 자동 조절 중</translation>
    </message>
    <message>
        <source>Scheduled limit · %1</source>
        <translation>예약 제한 · %1</translation>
    </message>
    <message>
        <source>Smart · uploads held to %1</source>
        <translation>스마트 · 업로드를 %1로 제한</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Limited · %1</source>
        <translation>제한 · %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>파일 1개</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>오늘: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>엔진 오류</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>시작하는 중…</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>파일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Download engine status</source>
        <translation>다운로드 엔진 상태</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Vexlo keeps running</source>
        <translation>Vexlo는 계속 실행 중입니다</translation>
    </message>
    <message>
        <source>Your downloads go on. To open the window again, start Vexlo from the applications menu or choose Open Vexlo there.</source>
        <translation>다운로드는 계속됩니다. 창을 다시 열려면 응용 프로그램 메뉴에서 Vexlo를 실행하거나 그곳에서 Vexlo 열기를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Could not create the diagnostics file</source>
        <translation>진단 파일을 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DoneAction</name>
    <message>
        <source>Sleep Now</source>
        <translation>지금 잠자기</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in 30 seconds.</source>
        <translation>30초 후에 컴퓨터가 잠자기 상태가 됩니다.</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>지금 종료</translation>
    </message>
    <message>
        <source>Your computer will shut down in 30 seconds.</source>
        <translation>30초 후에 컴퓨터가 종료됩니다.</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>지금 종료</translation>
    </message>
    <message>
        <source>Vexlo will quit in 30 seconds.</source>
        <translation>30초 후에 Vexlo가 종료됩니다.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>아무것도 하지 않음</translation>
    </message>
    <message>
        <source>Put the computer to sleep</source>
        <translation>컴퓨터 잠자기</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo 종료</translation>
    </message>
    <message>
        <source>All downloads are finished</source>
        <translation>모든 다운로드가 끝났습니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>this system offers no power control</source>
        <translation>이 시스템은 전원 제어를 지원하지 않습니다</translation>
    </message>
</context>
<context>
    <name>DownloadFilter</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Vexlo has a problem with its saved downloads</source>
        <translation>Vexlo에 저장된 다운로드 목록에 문제가 있습니다</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>압축 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>needs %1 of free space</source>
        <translation>여유 공간이 %1 필요합니다</translation>
    </message>
    <message>
        <source>the disk is nearly full</source>
        <translation>디스크가 거의 찼습니다</translation>
    </message>
    <message>
        <source>Not unpacked</source>
        <translation>압축 해제되지 않음</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Not a link Vexlo can download</source>
        <translation>Vexlo가 다운로드할 수 없는 링크입니다</translation>
    </message>
    <message>
        <source>Cookies, referrer and user agent cannot hold line breaks</source>
        <translation>쿠키, 리퍼러, 사용자 에이전트에는 줄바꿈을 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>The torrent file could not be read</source>
        <translation>토렌트 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>You already downloaded this</source>
        <translation>이미 다운로드한 파일입니다</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Video pages are not downloaded by aria2</source>
        <translation>동영상 페이지는 aria2로 다운로드하지 않습니다</translation>
    </message>
    <message>
        <source>Not enough disk space: needs %1, %2 free</source>
        <translation>디스크 공간 부족: %1 필요, %2 남음</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>디스크 공간 부족</translation>
    </message>
    <message>
        <source>needs %1, %2 free</source>
        <translation>%1 필요, %2 남음</translation>
    </message>
    <message>
        <source>yt-dlp reported a file outside the download folder</source>
        <translation>yt-dlp가 다운로드 폴더 밖의 파일을 알려 왔습니다</translation>
    </message>
    <message>
        <source>aria2 stopped unexpectedly: %1</source>
        <translation>aria2가 예기치 않게 멈췄습니다: %1</translation>
    </message>
</context>
<context>
    <name>DownloadPage</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>다운로드 검색</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>완료 항목 지우기</translation>
    </message>
</context>
<context>
    <name>DownloadSettingsModel</name>
    <message>
        <source>Uses the Limited speed from the Dashboard (%1).</source>
        <translation>대시보드의 “제한” 속도(%1)를 씁니다.</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Fetching info</source>
        <translation>정보 가져오는 중</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Waiting for network</source>
        <translation>네트워크 대기 중</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>예약됨</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>시딩 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>DownloadsPane</name>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>파일 종류별 하위 폴더로 다운로드 정리</translation>
    </message>
    <message>
        <source>Speed &amp; connections</source>
        <translation>속도 및 연결</translation>
    </message>
    <message>
        <source>Simultaneous downloads: %1</source>
        <translation>동시 다운로드: %1</translation>
    </message>
    <message>
        <source>Connections per file: %1</source>
        <translation>파일당 연결 수: %1</translation>
    </message>
    <message>
        <source>Smart speed</source>
        <translation>스마트 속도</translation>
    </message>
    <message>
        <source>Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.</source>
        <translation>Vexlo가 다운로드하는 동안 알아서 조절합니다. 측정한 대역폭에 맞춰 동시에 받을 개수를 정하고, 다운로드가 느려지지 않도록 업로드를 줄입니다. 연결 속도보다 빨라질 수는 없습니다.</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>속도 제한</translation>
    </message>
    <message>
        <source>KB/s (0 = unlimited)</source>
        <translation>KB/s (0 = 무제한)</translation>
    </message>
    <message>
        <source>After downloading</source>
        <translation>다운로드 후</translation>
    </message>
    <message>
        <source>Unpack archives automatically (zip, rar, 7z, tar)</source>
        <translation>압축 파일 자동 해제(zip, rar, 7z, tar)</translation>
    </message>
    <message>
        <source>Move the archive to the Trash after unpacking</source>
        <translation>압축 해제 후 압축 파일을 휴지통으로 이동</translation>
    </message>
    <message>
        <source>When all downloads finish</source>
        <translation>모든 다운로드가 끝나면</translation>
    </message>
    <message>
        <source>Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.</source>
        <translation>한 번만 적용되며, 취소할 수 있는 30초 카운트다운 뒤 “아무것도 하지 않음”으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Only download during set hours</source>
        <translation>정한 시간에만 다운로드</translation>
    </message>
    <message>
        <source>Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.</source>
        <translation>이 시간 밖에서는 새 다운로드가 “예약됨”으로 기다립니다. 다운로드에서 재개를 누르면 바로 시작합니다.</translation>
    </message>
    <message>
        <source>Limit speed during set hours</source>
        <translation>정한 시간에 속도 제한</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Resume unfinished downloads when Vexlo launches</source>
        <translation>Vexlo를 시작할 때 끝나지 않은 다운로드 재개</translation>
    </message>
    <message>
        <source>Pause when the network drops and resume when it returns</source>
        <translation>네트워크가 끊기면 일시 정지하고 돌아오면 재개</translation>
    </message>
    <message>
        <source>Retry on error: %1 times</source>
        <translation>오류 시 다시 시도: %1회</translation>
    </message>
    <message>
        <source>Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).</source>
        <translation>Vexlo는 파일마다 진행 상황을 저장합니다. 컴퓨터를 끄거나 네트워크가 끊기거나 앱을 종료해도 멈춘 곳에서 이어서 받습니다(서버가 범위 요청을 지원하는 경우 – 대부분 지원합니다).</translation>
    </message>
    <message>
        <source>Changes to connections per file apply to new downloads after restarting Vexlo.</source>
        <translation>파일당 연결 수 변경은 Vexlo를 다시 시작한 뒤 새 다운로드부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>DragDescription</name>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n개 항목</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent file</source>
        <translation>토렌트 파일</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>마그넷 링크</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Add Link</source>
        <translation>링크 추가</translation>
    </message>
</context>
<context>
    <name>FileCategory</name>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>토렌트</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The server sent more data than expected</source>
        <translation>서버가 예상보다 많은 데이터를 보냈습니다</translation>
    </message>
    <message>
        <source>The server stopped responding</source>
        <translation>서버가 응답을 멈췄습니다</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>Components are only downloaded over secure (HTTPS) links</source>
        <translation>구성 요소는 보안(HTTPS) 링크로만 다운로드합니다</translation>
    </message>
    <message>
        <source>Server returned error %1</source>
        <translation>서버가 오류 %1을(를) 반환했습니다</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1개 선택됨</translation>
    </message>
</context>
<context>
    <name>Fmt</name>
    <message>
        <source>%1 byte</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
</context>
<context>
    <name>FolderStep</name>
    <message>
        <source>Where downloads go</source>
        <translation>다운로드 저장 위치</translation>
    </message>
    <message>
        <source>Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.</source>
        <translation>Vexlo가 끝난 파일을 종류별 폴더로 정리해 주니, 뒤섞인 다운로드 더미를 뒤질 일이 없습니다.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>파일 종류별 하위 폴더로 다운로드 정리</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>로그인할 때 Vexlo 실행</translation>
    </message>
    <message>
        <source>Show task bar icon</source>
        <translation>작업 표시줄에 아이콘 표시</translation>
    </message>
    <message>
        <source>Notify when a download finishes</source>
        <translation>다운로드가 끝나면 알림</translation>
    </message>
    <message>
        <source>Link capture</source>
        <translation>링크 가져오기</translation>
    </message>
    <message>
        <source>Drag and drop onto the notch (torrents, magnets, links)</source>
        <translation>상단 놓기 영역에 끌어 놓기(토렌트, 마그넷, 링크)</translation>
    </message>
    <message>
        <source>Show download progress beside the notch</source>
        <translation>상단 놓기 영역 옆에 다운로드 진행률 표시</translation>
    </message>
    <message>
        <source>Global shortcut %1: download the link on the clipboard</source>
        <translation>전역 단축키 %1: 클립보드의 링크 다운로드</translation>
    </message>
    <message>
        <source>Clipboard capture</source>
        <translation>클립보드 가져오기</translation>
    </message>
    <message>
        <source>When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.</source>
        <translation>흔한 다운로드 형식의 링크를 복사하면 Vexlo가 가져와 다운로드를 시작합니다. Vexlo 안에서 복사한 링크와 비밀번호 같은 숨겨진 클립보드 항목은 무시합니다.</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>복사한 링크 가져오기</translation>
    </message>
    <message>
        <source>Start downloading right away (off: ask first)</source>
        <translation>바로 다운로드 시작(끄면: 먼저 묻기)</translation>
    </message>
    <message>
        <source>Video and music pages</source>
        <translation>동영상 및 음악 페이지</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>파일 유형</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restart Vexlo to apply the new language.</source>
        <translation>새 언어를 적용하려면 Vexlo를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Welcome guide</source>
        <translation>시작 안내</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Default app</source>
        <translation>기본 앱</translation>
    </message>
    <message>
        <source>Open magnet links and .torrent files with Vexlo</source>
        <translation>마그넷 링크와 .torrent 파일을 Vexlo로 열기</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>기본값으로 설정</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsModel</name>
    <message>
        <source>Could not set as default: %1</source>
        <translation>기본값으로 설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Vexlo is now the default app.</source>
        <translation>이제 Vexlo가 기본 앱입니다.</translation>
    </message>
</context>
<context>
    <name>HotkeyManager</name>
    <message>
        <source>Link added</source>
        <translation>링크를 추가했습니다</translation>
    </message>
    <message>
        <source>From clipboard · %1</source>
        <translation>클립보드에서 · %1</translation>
    </message>
    <message>
        <source>No links on the clipboard</source>
        <translation>클립보드에 링크가 없습니다</translation>
    </message>
    <message>
        <source>Copy a link, then press %1.</source>
        <translation>링크를 복사한 뒤 %1을(를) 누르세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n links added</source>
        <translation>
            <numerusform>링크 %n개를 추가했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IslandStatus</name>
    <message>
        <source>No active downloads</source>
        <translation>진행 중인 다운로드 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n downloading</source>
        <translation>
            <numerusform>%n개 다운로드 중</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a link or .torrent here</source>
        <translation>링크나 .torrent를 여기로 끌어 오세요</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>시작하는 중…</translation>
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
        <translation>Vexlo 놓기 영역</translation>
    </message>
    <message>
        <source>Try a file link, video page, magnet or .torrent</source>
        <translation>파일 링크, 동영상 페이지, 마그넷 또는 .torrent를 써 보세요</translation>
    </message>
</context>
<context>
    <name>IslandWindow</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vexlo 놓기 영역</translation>
    </message>
</context>
<context>
    <name>LicenseSheet</name>
    <message>
        <source>%1 License</source>
        <translation>%1 라이선스</translation>
    </message>
    <message>
        <source>License file</source>
        <translation>라이선스 파일</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>LinkClassifier</name>
    <message>
        <source>Magnet link</source>
        <translation>마그넷 링크</translation>
    </message>
</context>
<context>
    <name>LinkUpdate</name>
    <message>
        <source>Update Link</source>
        <translation>링크 업데이트</translation>
    </message>
    <message>
        <source>Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.</source>
        <translation>같은 파일의 새 링크를 붙여넣으세요. Vexlo가 이미 받은 부분은 두고 거기서부터 이어서 받습니다.</translation>
    </message>
    <message>
        <source>Update and Resume</source>
        <translation>업데이트 후 재개</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>That link can&apos;t be used</source>
        <translation>이 링크는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Paste a direct link to the file (http, https or ftp).</source>
        <translation>파일로 바로 연결되는 링크(http, https 또는 ftp)를 붙여넣으세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LinuxNotifier</name>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.</source>
        <translation>다운로드 링크를 복사하거나 클릭하고, .torrent를 상단 놓기 영역에 끌어 놓거나, +로 링크를 붙여넣으세요.</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Try a different name or link.</source>
        <translation>다른 이름이나 링크로 찾아보세요.</translation>
    </message>
    <message>
        <source>Nothing in %1</source>
        <translation>%1에 항목이 없습니다</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>아직 다운로드가 없습니다</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>%1 active · %2</source>
        <translation>%1개 진행 중 · %2</translation>
    </message>
    <message>
        <source>Download the copied link?</source>
        <translation>복사한 링크를 다운로드할까요?</translation>
    </message>
    <message numerus="yes">
        <source>Download %n copied links?</source>
        <translation>
            <numerusform>복사한 링크 %n개를 다운로드할까요?</numerusform>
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
        <translation>링크 추가</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>모두 재개</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Video components</source>
        <translation>동영상 구성 요소</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>아직 다운로드가 없습니다</translation>
    </message>
    <message>
        <source>Paste a link or drop it on the notch.</source>
        <translation>링크를 붙여넣거나 상단 놓기 영역에 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Open Vexlo</source>
        <translation>Vexlo 열기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo 종료</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Vexlo</source>
        <translation>
            <numerusform>Vexlo에 %n개 더 있음</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPresenter</name>
    <message>
        <source>Open Vexlo</source>
        <translation>Vexlo 열기</translation>
    </message>
    <message>
        <source>Open Downloads Folder</source>
        <translation>다운로드 폴더 열기</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>모두 재개</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Vexlo 종료</translation>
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
        <translation>vexlo-native-host가 설치되지 않아 %1에서 Vexlo에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>This build of Vexlo lacks the manifest for %1.</source>
        <translation>이 Vexlo 빌드에는 %1용 매니페스트가 없습니다.</translation>
    </message>
    <message>
        <source>Could not register Vexlo with %1: %2</source>
        <translation>%1에 Vexlo를 등록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not remove Vexlo from %1: %2</source>
        <translation>%1에서 Vexlo를 제거할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>NotchDropController</name>
    <message>
        <source>Link not recognized</source>
        <translation>인식할 수 없는 링크</translation>
    </message>
    <message>
        <source>Added to Vexlo</source>
        <translation>Vexlo에 추가됨</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads added</source>
        <translation>
            <numerusform>다운로드 %n개를 추가했습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>토렌트</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>마그넷 링크</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>OnboardingModel</name>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Your browser can’t see it yet</source>
        <translation>브라우저에서 아직 인식하지 못합니다</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>아직 켜지지 않음</translation>
    </message>
    <message>
        <source>Enabled in your browser</source>
        <translation>브라우저에서 켜짐</translation>
    </message>
</context>
<context>
    <name>OnboardingRail</name>
    <message>
        <source>Downloads, handled.</source>
        <translation>다운로드는 맡겨 주세요.</translation>
    </message>
    <message>
        <source>Made by the Vexlo developers</source>
        <translation>Vexlo 개발자들이 만들었습니다</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Start Using Vexlo</source>
        <translation>Vexlo 시작하기</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>OpenSource</name>
    <message>
        <source>Multi-connection HTTP/FTP, BitTorrent and magnet downloads</source>
        <translation>다중 연결 HTTP/FTP, BitTorrent, 마그넷 다운로드</translation>
    </message>
    <message>
        <source>Merges video and audio, converts to MP3/M4A</source>
        <translation>동영상과 오디오를 합치고 MP3/M4A로 변환</translation>
    </message>
    <message>
        <source>Downloads video and audio from supported sites</source>
        <translation>지원되는 사이트에서 동영상과 오디오 다운로드</translation>
    </message>
    <message>
        <source>Application framework: windows, networking, settings</source>
        <translation>애플리케이션 프레임워크: 창, 네트워크, 설정</translation>
    </message>
    <message>
        <source>Asynchronous work written as coroutines</source>
        <translation>코루틴으로 작성하는 비동기 작업</translation>
    </message>
    <message>
        <source>%1 is missing from this build. Install the package it comes from and build Vexlo again.</source>
        <translation>이 빌드에 %1이(가) 없습니다. 해당 패키지를 설치하고 Vexlo를 다시 빌드하세요.</translation>
    </message>
</context>
<context>
    <name>OpenSourceModel</name>
    <message>
        <source>%1 (not downloaded)</source>
        <translation>%1(다운로드 안 됨)</translation>
    </message>
</context>
<context>
    <name>OpenSourcePane</name>
    <message>
        <source>Vexlo uses the open-source software below, run as separate programs. To keep the installer small the source code is not bundled – download each one or all of them here, matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.</source>
        <translation>Vexlo는 아래 오픈 소스 소프트웨어를 별도 프로그램으로 실행합니다. 설치 파일을 작게 유지하려고 소스 코드는 넣지 않았습니다. 이 컴퓨터에 있는 것과 같은 버전을 여기서 하나씩 또는 한꺼번에 받으세요. 파일은 Documents/Vexlo/Archives에 저장됩니다.</translation>
    </message>
    <message>
        <source>Download All Source Code</source>
        <translation>모든 소스 코드 다운로드</translation>
    </message>
    <message>
        <source>GPL</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>bundled</source>
        <translation>포함됨</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>용도</translation>
    </message>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>라이선스 보기</translation>
    </message>
    <message>
        <source>View the %1 license</source>
        <translation>%1 라이선스 보기</translation>
    </message>
    <message>
        <source>Project Page</source>
        <translation>프로젝트 페이지</translation>
    </message>
    <message>
        <source>%1 project page</source>
        <translation>%1 프로젝트 페이지</translation>
    </message>
    <message>
        <source>Download Source %1</source>
        <translation>%1 소스 다운로드</translation>
    </message>
    <message>
        <source>Source on Project Site</source>
        <translation>프로젝트 사이트의 소스</translation>
    </message>
    <message>
        <source>Build info:</source>
        <translation>빌드 정보:</translation>
    </message>
    <message>
        <source>Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs by e-mail, or with questions about their licences. This offer is valid for at least 3 years from the day you received this version of Vexlo.</source>
        <translation>서면 제안: 누구나 vexlo@ombrel.com으로 메일을 보내 이 프로그램들의 소스 코드를 요청하거나 라이선스에 관해 문의할 수 있습니다. 이 제안은 이 버전의 Vexlo를 받은 날로부터 최소 3년간 유효합니다.</translation>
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
        <translation>기본값</translation>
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
        <translation>이 동영상의 화질을 고르세요. 기본값은 %1(으)로 받습니다.</translation>
    </message>
</context>
<context>
    <name>QmlPrompter</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QualityContent</name>
    <message>
        <source>Video quality</source>
        <translation>동영상 화질</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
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
        <translation>링크 붙여넣기…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>클립보드에서 붙여넣기</translation>
    </message>
</context>
<context>
    <name>ReadyContent</name>
    <message>
        <source>Drop to download</source>
        <translation>끌어 놓아 다운로드</translation>
    </message>
</context>
<context>
    <name>RecentCard</name>
    <message>
        <source>RECENT</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Finished downloads will show up here.</source>
        <translation>끝난 다운로드가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Recent downloads</source>
        <translation>최근 다운로드</translation>
    </message>
</context>
<context>
    <name>RecentRow</name>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
</context>
<context>
    <name>RelativeDate</name>
    <message>
        <source>last year</source>
        <translation>작년</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>%1년 전</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>내년</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>%1년 후</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>%1개월 전</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>%1개월 후</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>%1 weeks ago</source>
        <translation>%1주 전</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>in %1 weeks</source>
        <translation>%1주 후</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>%1일 후</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>1시간 후</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>%1시간 후</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1분 전</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1분 후</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>1초 전</translation>
    </message>
    <message>
        <source>%1 seconds ago</source>
        <translation>%1초 전</translation>
    </message>
    <message>
        <source>in 1 second</source>
        <translation>1초 후</translation>
    </message>
    <message>
        <source>in %1 seconds</source>
        <translation>%1초 후</translation>
    </message>
    <message>
        <source>now</source>
        <translation>방금</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Choose the Download Folder</source>
        <translation>다운로드 폴더 선택</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings sections</source>
        <translation>설정 항목</translation>
    </message>
</context>
<context>
    <name>SettingsWindowModel</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>구성 요소</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>토렌트</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>오픈 소스</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Add Link (Ctrl+N)</source>
        <translation>링크 추가 (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>FOLDERS</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SidebarFolderRow</name>
    <message>
        <source>Open in File Manager</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
</context>
<context>
    <name>SpeedLimitCard</name>
    <message>
        <source>SPEED LIMIT</source>
        <translation>속도 제한</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>스마트</translation>
    </message>
    <message>
        <source>Smart: Vexlo tunes speed automatically</source>
        <translation>스마트: Vexlo가 속도를 자동으로 조절합니다</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>제한</translation>
    </message>
</context>
<context>
    <name>TargetedContent</name>
    <message>
        <source>Release to download</source>
        <translation>놓으면 다운로드</translation>
    </message>
</context>
<context>
    <name>TaskContextMenu</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <translation>체크섬 확인…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Update Link…</source>
        <translation>링크 업데이트…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Remove and Move File to Trash</source>
        <translation>제거하고 파일을 휴지통으로 이동</translation>
    </message>
</context>
<context>
    <name>TaskIds</name>
    <message>
        <source>no download id given</source>
        <translation>다운로드 ID가 없습니다</translation>
    </message>
    <message>
        <source>no download has the id %1</source>
        <translation>ID가 %1인 다운로드가 없습니다</translation>
    </message>
    <message>
        <source>%1 is the start of %2 download ids: give more of it</source>
        <translation>%1(으)로 시작하는 다운로드 ID가 %2개입니다. 더 길게 입력하세요</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>TaskListing</name>
    <message>
        <source>retrying in %1 s</source>
        <translation>%1초 후 다시 시도</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>outside the download hours</source>
        <translation>다운로드 시간대가 아님</translation>
    </message>
    <message>
        <source>no peers</source>
        <translation>피어 없음</translation>
    </message>
    <message>
        <source>no downloads</source>
        <translation>다운로드 없음</translation>
    </message>
</context>
<context>
    <name>TaskPresentation</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Waiting for video components…</source>
        <translation>동영상 구성 요소를 기다리는 중…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>시드 1개</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation>
            <numerusform>시드 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>The date a download finished, as a QDate::toString() format (&quot;Dec 13, 2026&quot;).</extracomment>
        <translation>yyyy. M. d.</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Retry (resume)</source>
        <translation>다시 시도(이어서 받기)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>목록에서 제거</translation>
    </message>
</context>
<context>
    <name>TaskStore</name>
    <message>
        <source>not a list Vexlo can read</source>
        <translation>Vexlo가 읽을 수 있는 목록이 아닙니다</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). It was kept as %3.</source>
        <translation>%1을(를) 읽을 수 없습니다(%2). %3(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), nor moved aside; changes cannot be saved.</source>
        <translation>%1을(를) 읽을 수 없고(%2) 옮겨 둘 수도 없습니다. 변경 사항을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Vexlo cannot save its downloads (%1). It keeps trying.</source>
        <translation>Vexlo가 다운로드 목록을 저장할 수 없습니다(%1). 계속 시도합니다.</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>%1 hours</source>
        <translation>%1시</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>TimeRangeRow</name>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
</context>
<context>
    <name>TorrentPane</name>
    <message>
        <source>Seed</source>
        <translation>시드</translation>
    </message>
    <message>
        <source>Keep seeding after a download finishes</source>
        <translation>다운로드가 끝난 뒤에도 시딩 계속</translation>
    </message>
    <message>
        <source>Stop seeding at ratio</source>
        <translation>이 공유 비율에서 시딩 중지</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Enable DHT (find peers without a tracker)</source>
        <translation>DHT 사용(트래커 없이 피어 찾기)</translation>
    </message>
    <message>
        <source>BitTorrent port</source>
        <translation>BitTorrent 포트</translation>
    </message>
    <message>
        <source>Drag a .torrent file or magnet link onto the notch to start downloading.</source>
        <translation>.torrent 파일이나 마그넷 링크를 상단 놓기 영역에 끌어 놓으면 다운로드가 시작됩니다.</translation>
    </message>
    <message>
        <source>Changes in this section apply after restarting Vexlo.</source>
        <translation>이 항목의 변경 사항은 Vexlo를 다시 시작한 뒤 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>Updates are off in test builds</source>
        <translation>테스트 빌드에서는 업데이트가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>This build has no update service. New versions of Vexlo come with your system&apos;s package manager.</source>
        <translation>이 빌드에는 업데이트 서비스가 없습니다. 새 버전의 Vexlo는 시스템 패키지 관리자로 받습니다.</translation>
    </message>
</context>
<context>
    <name>VideoEngine</name>
    <message>
        <source>Video components are not installed – Vexlo will offer to download them when you click Download</source>
        <translation>동영상 구성 요소가 설치되어 있지 않습니다 – 다운로드를 누르면 Vexlo가 설치를 제안합니다</translation>
    </message>
    <message>
        <source>yt-dlp not found</source>
        <translation>yt-dlp를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not read video info</source>
        <translation>동영상 정보를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>yt-dlp exited with code %1</source>
        <translation>yt-dlp가 코드 %1(으)로 끝났습니다</translation>
    </message>
</context>
<context>
    <name>VideoOptionsGroup</name>
    <message>
        <source>Video options</source>
        <translation>동영상 옵션</translation>
    </message>
    <message>
        <source>Fetching video info…</source>
        <translation>동영상 정보를 가져오는 중…</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>재생목록 전체</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>자막 언어</translation>
    </message>
</context>
<context>
    <name>VideoPane</name>
    <message>
        <source>Defaults</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Download subtitles (embedded in the video)</source>
        <translation>자막 다운로드(동영상에 포함)</translation>
    </message>
    <message>
        <source>Ask for quality on the notch when a video link is captured</source>
        <translation>동영상 링크를 가져오면 상단에서 화질 묻기</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Use login cookies from</source>
        <translation>로그인 쿠키 가져올 곳</translation>
    </message>
    <message>
        <source>Needed for private or age-restricted videos and for posts that require login.</source>
        <translation>비공개 또는 연령 제한 동영상, 로그인이 필요한 게시물에 필요합니다.</translation>
    </message>
    <message>
        <source>Video engine (yt-dlp)</source>
        <translation>동영상 엔진(yt-dlp)</translation>
    </message>
    <message>
        <source>Update yt-dlp automatically every day</source>
        <translation>매일 yt-dlp 자동 업데이트</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Update yt-dlp Now</source>
        <translation>지금 yt-dlp 업데이트</translation>
    </message>
</context>
<context>
    <name>VideoQuality</name>
    <message>
        <source>Best (any codec)</source>
        <translation>최고(모든 코덱)</translation>
    </message>
    <message>
        <source>Compatible MP4 (H.264)</source>
        <translation>호환 MP4 (H.264)</translation>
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
        <translation>오디오만 – MP3</translation>
    </message>
    <message>
        <source>Audio only – M4A</source>
        <translation>오디오만 – M4A</translation>
    </message>
</context>
<context>
    <name>VideoSettingsModel</name>
    <message>
        <source>not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Update failed: this yt-dlp comes with the system; update it with its package manager, or get Vexlo&apos;s own copy under Components.</source>
        <translation>업데이트 실패: 이 yt-dlp는 시스템에 딸린 것입니다. 패키지 관리자로 업데이트하거나 구성 요소에서 Vexlo 전용 사본을 받으세요.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Vexlo에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>One small app for every download on your computer. Setup takes about a minute.</source>
        <translation>컴퓨터의 모든 다운로드를 위한 작은 앱 하나. 설정은 1분이면 끝납니다.</translation>
    </message>
    <message>
        <source>Fast, resumable downloads</source>
        <translation>빠르고 이어 받을 수 있는 다운로드</translation>
    </message>
    <message>
        <source>Multi-connection downloads that pick up where they left off.</source>
        <translation>다중 연결로 받고, 멈춘 곳에서 이어서 받습니다.</translation>
    </message>
    <message>
        <source>Video and music</source>
        <translation>동영상과 음악</translation>
    </message>
    <message>
        <source>Save videos and audio from supported sites, up to 4K.</source>
        <translation>지원되는 사이트의 동영상과 오디오를 최대 4K로 저장합니다.</translation>
    </message>
    <message>
        <source>Torrents and magnets</source>
        <translation>토렌트와 마그넷</translation>
    </message>
    <message>
        <source>Drop a .torrent or magnet link on the notch and it starts.</source>
        <translation>.torrent나 마그넷 링크를 상단 놓기 영역에 놓으면 바로 시작합니다.</translation>
    </message>
    <message>
        <source>Tidy by default</source>
        <translation>기본부터 깔끔하게</translation>
    </message>
    <message>
        <source>Finished files are sorted into folders by type.</source>
        <translation>끝난 파일은 종류별 폴더로 정리됩니다.</translation>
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
        <translation>Vexlo 설정</translation>
    </message>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Vexlo에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Add Download</source>
        <translation>다운로드 추가</translation>
    </message>
</context>
<context>
    <name>X11DragMonitor</name>
    <message>
        <source>The drop zone is not available in a Wayland session.</source>
        <translation>Wayland 세션에서는 놓기 영역을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>사용할 수 있는 X11 디스플레이가 없습니다.</translation>
    </message>
    <message>
        <source>The X server lacks the XFixes or XInput 2 extension the drop zone needs.</source>
        <translation>X 서버에 놓기 영역에 필요한 XFixes 또는 XInput 2 확장이 없습니다.</translation>
    </message>
</context>
<context>
    <name>X11HotkeyGrabber</name>
    <message>
        <source>Global shortcuts are not available in a Wayland session.</source>
        <translation>Wayland 세션에서는 전역 단축키를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>사용할 수 있는 X11 디스플레이가 없습니다.</translation>
    </message>
</context>
</TS>
