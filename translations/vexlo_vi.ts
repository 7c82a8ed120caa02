<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutModel</name>
    <message>
        <source>Export Diagnostics</source>
        <translation>Xuất thông tin chẩn đoán</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Tệp ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>AboutPane</name>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>Send diagnostics</source>
        <translation>Gửi thông tin chẩn đoán</translation>
    </message>
    <message>
        <source>Saves a .zip with Vexlo’s log and a summary of its settings, to attach to an e-mail to vexlo@ombrel.com. Cookies and link tokens are left out.</source>
        <translation>Lưu một tệp .zip gồm nhật ký của Vexlo và tóm tắt cài đặt, để đính kèm thư gửi vexlo@ombrel.com. Cookie và mã trong liên kết được loại bỏ.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Xuất…</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Xuất thông tin chẩn đoán</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Tự động tải bản cập nhật</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kiểm tra ngay</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Kiểm tra cập nhật ngay</translation>
    </message>
    <message>
        <source>Last checked: %1</source>
        <translation>Lần kiểm tra gần nhất: %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Vexlo runs aria2 (GPLv2), yt-dlp (Unlicense) and FFmpeg (LGPL/GPL) as separate programs. Their source code is available under “Open Source”.</source>
        <translation>Vexlo chạy aria2 (GPLv2), yt-dlp (Unlicense) và FFmpeg (LGPL/GPL) như các chương trình riêng. Mã nguồn của chúng có ở mục “Mã nguồn mở”.</translation>
    </message>
</context>
<context>
    <name>ActiveTasksCard</name>
    <message>
        <source>ACTIVE TASKS</source>
        <translation>ĐANG HOẠT ĐỘNG</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation>ĐANG TẢI</translation>
    </message>
    <message>
        <source>WAITING</source>
        <translation>ĐANG CHỜ</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>TẠM DỪNG</translation>
    </message>
    <message>
        <source>SEEDING</source>
        <translation>ĐANG CHIA SẺ</translation>
    </message>
    <message>
        <source>Active downloads</source>
        <translation>Tải xuống đang chạy</translation>
    </message>
    <message numerus="yes">
        <source>Show all %n active downloads</source>
        <translation>
            <numerusform>Xem tất cả %n tải xuống đang chạy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddDownloadModel</name>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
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
        <translation>Tải xuống</translation>
    </message>
    <message numerus="yes">
        <source>Download %n Links</source>
        <translation>
            <numerusform>Tải %n liên kết</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Danh sách phát · 1 video</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Danh sách phát · %n video</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AddWindow</name>
    <message>
        <source>Choose .torrent File…</source>
        <translation>Chọn tệp .torrent…</translation>
    </message>
    <message>
        <source>Torrent files (*.torrent)</source>
        <translation>Tệp torrent (*.torrent)</translation>
    </message>
    <message>
        <source>Metalink files (*.metalink *.meta4)</source>
        <translation>Tệp Metalink (*.metalink *.meta4)</translation>
    </message>
    <message>
        <source>Paste links (one per line)</source>
        <translation>Dán liên kết (mỗi dòng một liên kết)</translation>
    </message>
    <message>
        <source>Batch tip: photo_[01-50].jpg expands to 50 links.</source>
        <translation>Mẹo: photo_[01-50].jpg sẽ thành 50 liên kết.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>No valid links yet</source>
        <translation>Chưa có liên kết hợp lệ</translation>
    </message>
    <message>
        <source>Force video mode</source>
        <translation>Bắt buộc chế độ video</translation>
    </message>
    <message>
        <source>Use yt-dlp for sites not on the built-in list (1,800+ sites supported)</source>
        <translation>Dùng yt-dlp cho các trang không có trong danh sách sẵn (hỗ trợ hơn 1.800 trang)</translation>
    </message>
    <message>
        <source>Add paused</source>
        <translation>Thêm nhưng tạm dừng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Aria2Engine</name>
    <message>
        <source>aria2 RPC is not responding</source>
        <translation>aria2 RPC không phản hồi</translation>
    </message>
    <message>
        <source>aria2 RPC is not responding: %1</source>
        <translation>aria2 RPC không phản hồi: %1</translation>
    </message>
    <message>
        <source>aria2 could not start (exit code %1)</source>
        <translation>Không khởi động được aria2 (mã thoát %1)</translation>
    </message>
    <message>
        <source>aria2 could not start: %1</source>
        <translation>Không khởi động được aria2: %1</translation>
    </message>
    <message>
        <source>aria2 is not running</source>
        <translation>aria2 không chạy</translation>
    </message>
    <message>
        <source>aria2c is missing from the app</source>
        <translation>Ứng dụng thiếu aria2c</translation>
    </message>
    <message>
        <source>Invalid RPC response</source>
        <translation>Phản hồi RPC không hợp lệ</translation>
    </message>
    <message>
        <source>RPC error</source>
        <translation>Lỗi RPC</translation>
    </message>
    <message>
        <source>addUri: invalid response</source>
        <translation>addUri: phản hồi không hợp lệ</translation>
    </message>
    <message>
        <source>addTorrent: invalid response</source>
        <translation>addTorrent: phản hồi không hợp lệ</translation>
    </message>
</context>
<context>
    <name>BrowserStep</name>
    <message>
        <source>Turn on the browser extension</source>
        <translation>Bật tiện ích trình duyệt</translation>
    </message>
    <message>
        <source>With the extension on, clicking a download link in your browser sends it straight to Vexlo.</source>
        <translation>Khi bật tiện ích, bấm vào liên kết tải trong trình duyệt sẽ gửi thẳng sang Vexlo.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Tiện ích</translation>
    </message>
    <message>
        <source>Vexlo for your browser</source>
        <translation>Vexlo cho trình duyệt</translation>
    </message>
    <message>
        <source>Click “Open Browser Settings”.</source>
        <translation>Bấm “Mở cài đặt trình duyệt”.</translation>
    </message>
    <message>
        <source>Click “Install” beside your browser.</source>
        <translation>Bấm “Cài đặt” bên cạnh trình duyệt của bạn.</translation>
    </message>
    <message>
        <source>Load the extension from the folder Vexlo shows you.</source>
        <translation>Nạp tiện ích từ thư mục mà Vexlo mở ra.</translation>
    </message>
    <message>
        <source>Open Browser Settings</source>
        <translation>Mở cài đặt trình duyệt</translation>
    </message>
    <message>
        <source>Using another browser? You can add its extension later in Settings ▸ Browsers.</source>
        <translation>Dùng trình duyệt khác? Bạn có thể thêm tiện ích sau trong Cài đặt ▸ Trình duyệt.</translation>
    </message>
</context>
<context>
    <name>BrowsersModel</name>
    <message>
        <source>Not running</source>
        <translation>Không chạy</translation>
    </message>
    <message>
        <source>Listening on 127.0.0.1:%1</source>
        <translation>Đang nghe tại 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>%1 can’t see it yet</source>
        <translation>%1 chưa nhận ra Vexlo</translation>
    </message>
    <message>
        <source>Not turned on in %1 yet</source>
        <translation>Chưa bật trong %1</translation>
    </message>
    <message>
        <source>Enabled in %1</source>
        <translation>Đã bật trong %1</translation>
    </message>
    <message>
        <source>The extension could not be copied into Vexlo&apos;s data folder.</source>
        <translation>Không sao chép được tiện ích vào thư mục dữ liệu của Vexlo.</translation>
    </message>
    <message>
        <source>Vexlo listens on port %1 from its next start.</source>
        <translation>Vexlo sẽ lắng nghe ở cổng %1 từ lần khởi động tới.</translation>
    </message>
</context>
<context>
    <name>BrowsersPane</name>
    <message>
        <source>Capture downloads from browsers</source>
        <translation>Nhận tải xuống từ trình duyệt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Browser extension</source>
        <translation>Tiện ích trình duyệt</translation>
    </message>
    <message>
        <source>If clicking a download link does nothing: make sure the Vexlo extension is turned on and allowed on every website, then reload the page. Hold Alt while clicking to download with the browser instead.</source>
        <translation>Nếu bấm vào liên kết tải mà không có gì xảy ra: hãy chắc rằng tiện ích Vexlo đã bật và được phép trên mọi trang web, rồi tải lại trang. Giữ Alt khi bấm để tải bằng trình duyệt.</translation>
    </message>
    <message>
        <source>The extension hands downloads to Vexlo, and a small helper program lets it start Vexlo when it is not running. Register the helper with each browser you use.</source>
        <translation>Tiện ích chuyển tải xuống cho Vexlo, và một chương trình trợ giúp nhỏ cho phép nó mở Vexlo khi Vexlo chưa chạy. Hãy đăng ký trợ giúp này với từng trình duyệt bạn dùng.</translation>
    </message>
    <message>
        <source>Not run yet</source>
        <translation>Chưa chạy lần nào</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Gỡ khỏi %1</translation>
    </message>
    <message>
        <source>Install for %1</source>
        <translation>Cài cho %1</translation>
    </message>
    <message>
        <source>Load the extension: Chromium, Chrome, Brave, Vivaldi, Firefox</source>
        <translation>Nạp tiện ích: Chromium, Chrome, Brave, Vivaldi, Firefox</translation>
    </message>
    <message>
        <source>1. Click “Show Extension Folder” below.
2. Open the browser’s extensions page (chrome://extensions, brave://extensions or vivaldi://extensions) and turn on Developer mode.
3. Click “Load unpacked” and choose that folder.
In Firefox, open about:debugging, choose This Firefox, click “Load Temporary Add-on…” and choose manifest.json in that folder.
(After the official release the extension can be installed from the Chrome Web Store.)</source>
        <translation>1. Bấm “Hiện thư mục tiện ích” bên dưới.
2. Mở trang tiện ích của trình duyệt (chrome://extensions, brave://extensions hoặc vivaldi://extensions) và bật Chế độ dành cho nhà phát triển.
3. Bấm “Tải tiện ích đã giải nén” và chọn thư mục đó.
Trong Firefox, mở about:debugging, chọn Firefox này, bấm “Tải tiện ích tạm thời…” và chọn manifest.json trong thư mục đó.
(Sau khi phát hành chính thức, có thể cài tiện ích từ Chrome Web Store.)</translation>
    </message>
    <message>
        <source>Show Extension Folder</source>
        <translation>Hiện thư mục tiện ích</translation>
    </message>
    <message>
        <source>Open Chrome Web Store</source>
        <translation>Mở Chrome Web Store</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
</context>
<context>
    <name>CaptureStep</name>
    <message>
        <source>Grab links without thinking</source>
        <translation>Bắt liên kết không cần nghĩ</translation>
    </message>
    <message>
        <source>Vexlo can pick up downloads on its own. You can change any of this later in Settings.</source>
        <translation>Vexlo có thể tự nhận tải xuống. Bạn có thể đổi bất kỳ điều nào sau này trong Cài đặt.</translation>
    </message>
    <message>
        <source>Drop to download</source>
        <translation>Thả để tải</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>Bắt liên kết bạn sao chép</translation>
    </message>
    <message>
        <source>Copy a download or video link and Vexlo starts it. Passwords are never read.</source>
        <translation>Sao chép liên kết tải hoặc video là Vexlo bắt đầu tải. Mật khẩu không bao giờ bị đọc.</translation>
    </message>
    <message>
        <source>Drop onto the notch</source>
        <translation>Thả lên vùng thả</translation>
    </message>
    <message>
        <source>Drag a link, magnet or .torrent to the top of the screen.</source>
        <translation>Kéo liên kết, magnet hoặc .torrent lên cạnh trên màn hình.</translation>
    </message>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>Mở Vexlo khi đăng nhập</translation>
    </message>
    <message>
        <source>Vexlo lives in the tray and stays out of the way.</source>
        <translation>Vexlo nằm ở khay hệ thống và không làm phiền bạn.</translation>
    </message>
</context>
<context>
    <name>Checksum</name>
    <message>
        <source>Could not read the file</source>
        <translation>Không đọc được tệp</translation>
    </message>
    <message>
        <source>Verify Checksum</source>
        <translation>Kiểm tra checksum</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file (MD5, SHA-1, SHA-256 or SHA-512). Leave it empty to just show the SHA-256.</source>
        <translation>Dán checksum được công bố cho tệp này (MD5, SHA-1, SHA-256 hoặc SHA-512). Để trống để chỉ xem SHA-256.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Checksum matches ✓</source>
        <translation>Checksum khớp ✓</translation>
    </message>
    <message>
        <source>Checksum does NOT match</source>
        <translation>Checksum KHÔNG khớp</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Mong đợi:</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Thực tế:</translation>
    </message>
    <message>
        <source>The file may be corrupted or altered. Download it again from a source you trust.</source>
        <translation>Tệp có thể bị hỏng hoặc bị sửa đổi. Hãy tải lại từ nguồn bạn tin cậy.</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Không phải checksum</translation>
    </message>
    <message>
        <source>Paste the checksum published for this file: its digits, “sha256:DIGITS”, a line of sha256sum (“DIGITS  NAME”) or “SHA256 (NAME) = DIGITS”.</source>
        <translation>Dán checksum được công bố cho tệp này: chuỗi số, “sha256:DIGITS”, một dòng của sha256sum (“DIGITS  NAME”) hoặc “SHA256 (NAME) = DIGITS”.</translation>
    </message>
</context>
<context>
    <name>ClipboardWatcher</name>
    <message>
        <source>Copied link · downloading</source>
        <translation>Liên kết đã sao chép · đang tải</translation>
    </message>
    <message numerus="yes">
        <source>%n links captured</source>
        <translation>
            <numerusform>Đã bắt %n liên kết</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandServer</name>
    <message>
        <source>added: %1</source>
        <translation>đã thêm: %1</translation>
    </message>
    <message>
        <source>already downloading: %1</source>
        <translation>đang tải rồi: %1</translation>
    </message>
    <message>
        <source>already downloaded: %1</source>
        <translation>đã tải trước đó: %1</translation>
    </message>
    <message>
        <source>refused: %1 (%2)</source>
        <translation>bị từ chối: %1 (%2)</translation>
    </message>
    <message>
        <source>(“vexlo add --again LINK” downloads it again)</source>
        <translation>(“vexlo add --again LINK” sẽ tải lại)</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>chưa cài</translation>
    </message>
    <message>
        <source>downloading %1%</source>
        <translation>đang tải %1%</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>đang kiểm tra</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>đã cài</translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation>đã cài %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>thất bại: %1</translation>
    </message>
    <message>
        <source>paused all downloads</source>
        <translation>đã tạm dừng mọi tải xuống</translation>
    </message>
    <message>
        <source>resumed all downloads</source>
        <translation>đã tiếp tục mọi tải xuống</translation>
    </message>
    <message>
        <source>no when-done action is counting down</source>
        <translation>không có hành động “khi xong” nào đang đếm ngược</translation>
    </message>
    <message>
        <source>the when-done action is cancelled</source>
        <translation>đã hủy hành động “khi xong”</translation>
    </message>
    <message>
        <source>Vexlo is quitting</source>
        <translation>Vexlo đang thoát</translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>lệnh không xác định: %1</translation>
    </message>
    <message>
        <source>No downloadable link found in: %1</source>
        <translation>Không tìm thấy liên kết tải được trong: %1</translation>
    </message>
    <message>
        <source>no failed downloads</source>
        <translation>không có tải xuống nào bị lỗi</translation>
    </message>
    <message>
        <source>%1 is %2: only failed, paused or waiting downloads can be retried</source>
        <translation>%1 đang ở trạng thái %2: chỉ thử lại được tải xuống bị lỗi, tạm dừng hoặc đang chờ</translation>
    </message>
    <message>
        <source>retrying: %1</source>
        <translation>đang thử lại: %1</translation>
    </message>
    <message>
        <source>removed with its files: %1</source>
        <translation>đã xóa cùng các tệp: %1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>đã xóa: %1</translation>
    </message>
    <message numerus="yes">
        <source>cleared %n completed download(s); their files stay</source>
        <translation>
            <numerusform>đã dọn %n tải xuống đã xong; các tệp vẫn được giữ</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: vexlo verify ID|FILE [CHECKSUM]</source>
        <translation>cách dùng: vexlo verify ID|FILE [CHECKSUM]</translation>
    </message>
    <message>
        <source>no finished file for %1: %2</source>
        <translation>không có tệp đã xong cho %1: %2</translation>
    </message>
    <message>
        <source>no finished file for %1</source>
        <translation>không có tệp đã xong cho %1</translation>
    </message>
    <message>
        <source>“vexlo components install” installs what is missing.</source>
        <translation>“vexlo components install” sẽ cài những gì còn thiếu.</translation>
    </message>
    <message>
        <source>yt-dlp and ffmpeg are installed</source>
        <translation>yt-dlp và ffmpeg đã được cài</translation>
    </message>
    <message>
        <source>saved: %1</source>
        <translation>đã lưu: %1</translation>
    </message>
</context>
<context>
    <name>ComponentInstaller</name>
    <message>
        <source>Checksum mismatch – the downloaded file may be corrupted</source>
        <translation>Checksum không khớp – tệp tải về có thể bị hỏng</translation>
    </message>
    <message>
        <source>Invalid component description</source>
        <translation>Mô tả thành phần không hợp lệ</translation>
    </message>
    <message>
        <source>%1 has no integrity information</source>
        <translation>%1 không có thông tin toàn vẹn</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Không tạo được thư mục %1</translation>
    </message>
    <message>
        <source>Unzip failed: %1</source>
        <translation>Giải nén thất bại: %1</translation>
    </message>
    <message>
        <source>%1 not found in the archive</source>
        <translation>Không tìm thấy %1 trong tệp nén</translation>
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
        <translation>Không tải được danh sách checksum</translation>
    </message>
    <message>
        <source>Video downloads need extra components</source>
        <translation>Tải video cần thêm thành phần</translation>
    </message>
    <message>
        <source>Vexlo needs to download %1 (about %2 MB) to download videos. This happens only once. You can manage components with “vexlo components”.</source>
        <translation>Vexlo cần tải %1 (khoảng %2 MB) để tải video. Việc này chỉ làm một lần. Bạn có thể quản lý thành phần bằng “vexlo components”.</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Tải ngay</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Video components are not installed. Install them with “vexlo components install”, then retry with “vexlo retry all-failed”.</source>
        <translation>Chưa cài thành phần video. Hãy cài bằng “vexlo components install”, rồi thử lại bằng “vexlo retry all-failed”.</translation>
    </message>
    <message>
        <source>No build available for %1</source>
        <translation>Không có bản dựng cho %1</translation>
    </message>
    <message>
        <source>No checksum found for %1</source>
        <translation>Không tìm thấy checksum cho %1</translation>
    </message>
    <message>
        <source>Could not download %1: %2</source>
        <translation>Không tải được %1: %2</translation>
    </message>
</context>
<context>
    <name>ComponentSection</name>
    <message>
        <source>Used for</source>
        <translation>Dùng cho</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Not downloaded</source>
        <translation>Chưa tải</translation>
    </message>
    <message>
        <source>%1 download</source>
        <translation>Tải %1</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Đã cài</translation>
    </message>
    <message>
        <source>Installed · %1</source>
        <translation>Đã cài · %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Tải %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Hủy %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Cập nhật %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Gỡ %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Thử lại %1</translation>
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
        <translation>Lấy video và âm thanh từ các trang được hỗ trợ</translation>
    </message>
    <message>
        <source>Merges video and audio for high-quality downloads, converts to MP3/M4A</source>
        <translation>Ghép video và âm thanh cho bản tải chất lượng cao, chuyển sang MP3/M4A</translation>
    </message>
</context>
<context>
    <name>ComponentsPane</name>
    <message>
        <source>To keep the installer small, Vexlo ships with only the file and torrent engine. The components below are for video downloads – get them one at a time when you need them, or all at once.</source>
        <translation>Để bộ cài nhỏ gọn, Vexlo chỉ kèm bộ máy tải tệp và torrent. Các thành phần dưới đây dùng để tải video – tải từng cái khi cần, hoặc tải tất cả một lần.</translation>
    </message>
    <message>
        <source>Download All (%1 MB)</source>
        <translation>Tải tất cả (%1 MB)</translation>
    </message>
    <message>
        <source>All components installed</source>
        <translation>Đã cài đủ mọi thành phần</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Dùng cho</translation>
    </message>
    <message>
        <source>Multi-connection file downloads, torrents, magnets</source>
        <translation>Tải tệp đa kết nối, torrent, magnet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Included with the app</source>
        <translation>Có sẵn trong ứng dụng</translation>
    </message>
    <message>
        <source>Components are downloaded from their official release pages, verified by SHA-256 checksum before installing, and stored in %1.</source>
        <translation>Các thành phần được tải từ trang phát hành chính thức, kiểm tra bằng checksum SHA-256 trước khi cài và lưu trong %1.</translation>
    </message>
</context>
<context>
    <name>DashboardFigures</name>
    <message>
        <source>Smart · tuning automatically</source>
        <translation>Thông minh · tự điều chỉnh</translation>
    </message>
    <message>
        <source>Scheduled limit · %1</source>
        <translation>Giới hạn theo lịch · %1</translation>
    </message>
    <message>
        <source>Smart · uploads held to %1</source>
        <translation>Thông minh · tải lên giữ ở %1</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <source>Limited · %1</source>
        <translation>Giới hạn · %1</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 tệp</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Hôm nay: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>Lỗi bộ máy tải</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Đang khởi động…</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n tệp</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Download engine status</source>
        <translation>Trạng thái bộ máy tải</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Dashboard</source>
        <translation>Tổng quan</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>TẢI LÊN</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TẢI XUỐNG</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Vexlo keeps running</source>
        <translation>Vexlo vẫn đang chạy</translation>
    </message>
    <message>
        <source>Your downloads go on. To open the window again, start Vexlo from the applications menu or choose Open Vexlo there.</source>
        <translation>Các tải xuống vẫn tiếp tục. Để mở lại cửa sổ, hãy chạy Vexlo từ menu ứng dụng hoặc chọn Mở Vexlo ở đó.</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Could not create the diagnostics file</source>
        <translation>Không tạo được tệp chẩn đoán</translation>
    </message>
</context>
<context>
    <name>DoneAction</name>
    <message>
        <source>Sleep Now</source>
        <translation>Ngủ ngay</translation>
    </message>
    <message>
        <source>Your computer will go to sleep in 30 seconds.</source>
        <translation>Máy tính sẽ ngủ sau 30 giây.</translation>
    </message>
    <message>
        <source>Shut Down Now</source>
        <translation>Tắt máy ngay</translation>
    </message>
    <message>
        <source>Your computer will shut down in 30 seconds.</source>
        <translation>Máy tính sẽ tắt sau 30 giây.</translation>
    </message>
    <message>
        <source>Quit Now</source>
        <translation>Thoát ngay</translation>
    </message>
    <message>
        <source>Vexlo will quit in 30 seconds.</source>
        <translation>Vexlo sẽ thoát sau 30 giây.</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Không làm gì</translation>
    </message>
    <message>
        <source>Put the computer to sleep</source>
        <translation>Cho máy tính ngủ</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Tắt máy tính</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Thoát Vexlo</translation>
    </message>
    <message>
        <source>All downloads are finished</source>
        <translation>Mọi tải xuống đã xong</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>this system offers no power control</source>
        <translation>hệ thống này không cho điều khiển nguồn</translation>
    </message>
</context>
<context>
    <name>DownloadFilter</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Đã xong</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Vexlo has a problem with its saved downloads</source>
        <translation>Vexlo gặp sự cố với danh sách tải đã lưu</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>không đọc được tệp nén</translation>
    </message>
    <message>
        <source>needs %1 of free space</source>
        <translation>cần %1 dung lượng trống</translation>
    </message>
    <message>
        <source>the disk is nearly full</source>
        <translation>ổ đĩa gần đầy</translation>
    </message>
    <message>
        <source>Not unpacked</source>
        <translation>Chưa giải nén</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Tải xong</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Tải thất bại</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>lỗi không xác định</translation>
    </message>
    <message>
        <source>Not a link Vexlo can download</source>
        <translation>Vexlo không tải được liên kết này</translation>
    </message>
    <message>
        <source>Cookies, referrer and user agent cannot hold line breaks</source>
        <translation>Cookie, referrer và user agent không được chứa dấu xuống dòng</translation>
    </message>
    <message>
        <source>The torrent file could not be read</source>
        <translation>Không đọc được tệp torrent</translation>
    </message>
    <message>
        <source>You already downloaded this</source>
        <translation>Bạn đã tải tệp này rồi</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Video pages are not downloaded by aria2</source>
        <translation>Trang video không được tải bằng aria2</translation>
    </message>
    <message>
        <source>Not enough disk space: needs %1, %2 free</source>
        <translation>Không đủ dung lượng: cần %1, còn trống %2</translation>
    </message>
    <message>
        <source>Not enough disk space</source>
        <translation>Không đủ dung lượng đĩa</translation>
    </message>
    <message>
        <source>needs %1, %2 free</source>
        <translation>cần %1, còn trống %2</translation>
    </message>
    <message>
        <source>yt-dlp reported a file outside the download folder</source>
        <translation>yt-dlp báo một tệp nằm ngoài thư mục tải xuống</translation>
    </message>
    <message>
        <source>aria2 stopped unexpectedly: %1</source>
        <translation>aria2 dừng bất ngờ: %1</translation>
    </message>
</context>
<context>
    <name>DownloadPage</name>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Tìm tải xuống</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Clear Completed</source>
        <translation>Dọn mục đã xong</translation>
    </message>
</context>
<context>
    <name>DownloadSettingsModel</name>
    <message>
        <source>Uses the Limited speed from the Dashboard (%1).</source>
        <translation>Dùng tốc độ Giới hạn từ trang Tổng quan (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>Waiting</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>Fetching info</source>
        <translation>Đang lấy thông tin</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Đang tải</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Waiting for network</source>
        <translation>Đang chờ mạng</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Đã lên lịch</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Đang chia sẻ</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Đã xong</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>DownloadsPane</name>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Đổi…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>Xếp tải xuống vào thư mục con theo loại tệp</translation>
    </message>
    <message>
        <source>Speed &amp; connections</source>
        <translation>Tốc độ và kết nối</translation>
    </message>
    <message>
        <source>Simultaneous downloads: %1</source>
        <translation>Số tải xuống cùng lúc: %1</translation>
    </message>
    <message>
        <source>Connections per file: %1</source>
        <translation>Số kết nối mỗi tệp: %1</translation>
    </message>
    <message>
        <source>Smart speed</source>
        <translation>Tốc độ thông minh</translation>
    </message>
    <message>
        <source>Vexlo adjusts itself while downloading: it picks how many downloads run at once from the bandwidth it measures, and holds back uploads so they don’t slow your downloads. It can’t go faster than your connection allows.</source>
        <translation>Vexlo tự điều chỉnh khi tải: chọn số tải xuống chạy cùng lúc theo băng thông đo được, và kìm tải lên để không làm chậm tải xuống. Nhưng không thể nhanh hơn đường truyền của bạn.</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Giới hạn tốc độ</translation>
    </message>
    <message>
        <source>KB/s (0 = unlimited)</source>
        <translation>KB/s (0 = không giới hạn)</translation>
    </message>
    <message>
        <source>After downloading</source>
        <translation>Sau khi tải</translation>
    </message>
    <message>
        <source>Unpack archives automatically (zip, rar, 7z, tar)</source>
        <translation>Tự động giải nén (zip, rar, 7z, tar)</translation>
    </message>
    <message>
        <source>Move the archive to the Trash after unpacking</source>
        <translation>Chuyển tệp nén vào Thùng rác sau khi giải nén</translation>
    </message>
    <message>
        <source>When all downloads finish</source>
        <translation>Khi mọi tải xuống xong</translation>
    </message>
    <message>
        <source>Applies once, with a 30-second countdown you can cancel, then goes back to “Do nothing”.</source>
        <translation>Áp dụng một lần, kèm đếm ngược 30 giây có thể hủy, rồi trở về “Không làm gì”.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Only download during set hours</source>
        <translation>Chỉ tải trong khung giờ đã đặt</translation>
    </message>
    <message>
        <source>Outside these hours new downloads wait as “Scheduled”. Click Resume on a download to start it anyway.</source>
        <translation>Ngoài khung giờ này, tải xuống mới sẽ chờ ở trạng thái “Đã lên lịch”. Bấm Tiếp tục trên một tải xuống để bắt đầu ngay.</translation>
    </message>
    <message>
        <source>Limit speed during set hours</source>
        <translation>Giới hạn tốc độ trong khung giờ đã đặt</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Resume unfinished downloads when Vexlo launches</source>
        <translation>Tiếp tục các tải xuống dở dang khi mở Vexlo</translation>
    </message>
    <message>
        <source>Pause when the network drops and resume when it returns</source>
        <translation>Tạm dừng khi mất mạng và tiếp tục khi có lại</translation>
    </message>
    <message>
        <source>Retry on error: %1 times</source>
        <translation>Thử lại khi lỗi: %1 lần</translation>
    </message>
    <message>
        <source>Vexlo saves the progress of every file. After a shutdown, a network drop or quitting the app, downloads continue from where they stopped (if the server supports range requests – most do).</source>
        <translation>Vexlo lưu tiến độ của từng tệp. Sau khi tắt máy, mất mạng hoặc thoát ứng dụng, tải xuống sẽ tiếp tục từ chỗ đã dừng (nếu máy chủ hỗ trợ tải từng phần – hầu hết đều hỗ trợ).</translation>
    </message>
    <message>
        <source>Changes to connections per file apply to new downloads after restarting Vexlo.</source>
        <translation>Thay đổi số kết nối mỗi tệp áp dụng cho tải xuống mới sau khi khởi động lại Vexlo.</translation>
    </message>
</context>
<context>
    <name>DragDescription</name>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n mục</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent file</source>
        <translation>Tệp torrent</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>Liên kết magnet</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>Add Link</source>
        <translation>Thêm liên kết</translation>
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
        <translation>Nhạc</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Tệp nén</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Khác</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The server sent more data than expected</source>
        <translation>Máy chủ gửi nhiều dữ liệu hơn dự kiến</translation>
    </message>
    <message>
        <source>The server stopped responding</source>
        <translation>Máy chủ ngừng phản hồi</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Kết nối đã đóng</translation>
    </message>
    <message>
        <source>Components are only downloaded over secure (HTTPS) links</source>
        <translation>Thành phần chỉ được tải qua liên kết bảo mật (HTTPS)</translation>
    </message>
    <message>
        <source>Server returned error %1</source>
        <translation>Máy chủ trả về lỗi %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Đã chọn %1</translation>
    </message>
</context>
<context>
    <name>Fmt</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
</context>
<context>
    <name>FolderStep</name>
    <message>
        <source>Where downloads go</source>
        <translation>Nơi lưu tải xuống</translation>
    </message>
    <message>
        <source>Vexlo sorts finished files into folders by type, so you never dig through one big Downloads pile.</source>
        <translation>Vexlo xếp tệp đã tải vào thư mục theo loại, để bạn không phải lục trong một đống tải xuống.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Đổi…</translation>
    </message>
    <message>
        <source>Sort downloads into subfolders by file type</source>
        <translation>Xếp tải xuống vào thư mục con theo loại tệp</translation>
    </message>
</context>
<context>
    <name>GeneralPane</name>
    <message>
        <source>Launch Vexlo at login</source>
        <translation>Mở Vexlo khi đăng nhập</translation>
    </message>
    <message>
        <source>Show task bar icon</source>
        <translation>Hiện biểu tượng trên thanh tác vụ</translation>
    </message>
    <message>
        <source>Notify when a download finishes</source>
        <translation>Thông báo khi tải xong</translation>
    </message>
    <message>
        <source>Link capture</source>
        <translation>Bắt liên kết</translation>
    </message>
    <message>
        <source>Drag and drop onto the notch (torrents, magnets, links)</source>
        <translation>Kéo thả lên vùng thả (torrent, magnet, liên kết)</translation>
    </message>
    <message>
        <source>Show download progress beside the notch</source>
        <translation>Hiện tiến độ tải cạnh vùng thả</translation>
    </message>
    <message>
        <source>Global shortcut %1: download the link on the clipboard</source>
        <translation>Phím tắt toàn cục %1: tải liên kết trong bảng nhớ tạm</translation>
    </message>
    <message>
        <source>Clipboard capture</source>
        <translation>Bắt từ bảng nhớ tạm</translation>
    </message>
    <message>
        <source>When you copy a link to a common download format, Vexlo picks it up and starts the download. Links copied inside Vexlo and hidden clipboard items (such as passwords) are ignored.</source>
        <translation>Khi bạn sao chép liên kết tới một định dạng tải phổ biến, Vexlo sẽ nhận và bắt đầu tải. Liên kết sao chép bên trong Vexlo và mục ẩn trong bảng nhớ tạm (như mật khẩu) được bỏ qua.</translation>
    </message>
    <message>
        <source>Capture links you copy</source>
        <translation>Bắt liên kết bạn sao chép</translation>
    </message>
    <message>
        <source>Start downloading right away (off: ask first)</source>
        <translation>Tải ngay (tắt: hỏi trước)</translation>
    </message>
    <message>
        <source>Video and music pages</source>
        <translation>Trang video và nhạc</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Loại tệp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Restart Vexlo to apply the new language.</source>
        <translation>Khởi động lại Vexlo để dùng ngôn ngữ mới.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Khởi động lại ngay</translation>
    </message>
    <message>
        <source>Welcome guide</source>
        <translation>Hướng dẫn chào mừng</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Xem lại</translation>
    </message>
    <message>
        <source>Default app</source>
        <translation>Ứng dụng mặc định</translation>
    </message>
    <message>
        <source>Open magnet links and .torrent files with Vexlo</source>
        <translation>Mở liên kết magnet và tệp .torrent bằng Vexlo</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsModel</name>
    <message>
        <source>Could not set as default: %1</source>
        <translation>Không đặt được làm mặc định: %1</translation>
    </message>
    <message>
        <source>Vexlo is now the default app.</source>
        <translation>Vexlo giờ là ứng dụng mặc định.</translation>
    </message>
</context>
<context>
    <name>HotkeyManager</name>
    <message>
        <source>Link added</source>
        <translation>Đã thêm liên kết</translation>
    </message>
    <message>
        <source>From clipboard · %1</source>
        <translation>Từ bảng nhớ tạm · %1</translation>
    </message>
    <message>
        <source>No links on the clipboard</source>
        <translation>Không có liên kết trong bảng nhớ tạm</translation>
    </message>
    <message>
        <source>Copy a link, then press %1.</source>
        <translation>Hãy sao chép một liên kết rồi nhấn %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n links added</source>
        <translation>
            <numerusform>Đã thêm %n liên kết</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IslandStatus</name>
    <message>
        <source>No active downloads</source>
        <translation>Không có tải xuống nào đang chạy</translation>
    </message>
    <message numerus="yes">
        <source>%n downloading</source>
        <translation>
            <numerusform>%n đang tải</numerusform>
        </translation>
    </message>
    <message>
        <source>Drag a link or .torrent here</source>
        <translation>Kéo liên kết hoặc .torrent vào đây</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Đang khởi động…</translation>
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
        <translation>Vùng thả Vexlo</translation>
    </message>
    <message>
        <source>Try a file link, video page, magnet or .torrent</source>
        <translation>Hãy thử liên kết tệp, trang video, magnet hoặc .torrent</translation>
    </message>
</context>
<context>
    <name>IslandWindow</name>
    <message>
        <source>Vexlo drop zone</source>
        <translation>Vùng thả Vexlo</translation>
    </message>
</context>
<context>
    <name>LicenseSheet</name>
    <message>
        <source>%1 License</source>
        <translation>Giấy phép %1</translation>
    </message>
    <message>
        <source>License file</source>
        <translation>Tệp giấy phép</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>LinkClassifier</name>
    <message>
        <source>Magnet link</source>
        <translation>Liên kết magnet</translation>
    </message>
</context>
<context>
    <name>LinkUpdate</name>
    <message>
        <source>Update Link</source>
        <translation>Cập nhật liên kết</translation>
    </message>
    <message>
        <source>Paste a fresh link to the same file. Vexlo keeps what is already downloaded and continues from there.</source>
        <translation>Dán một liên kết mới tới cùng tệp đó. Vexlo giữ phần đã tải và tải tiếp từ đó.</translation>
    </message>
    <message>
        <source>Update and Resume</source>
        <translation>Cập nhật và tiếp tục</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>That link can&apos;t be used</source>
        <translation>Không dùng được liên kết đó</translation>
    </message>
    <message>
        <source>Paste a direct link to the file (http, https or ftp).</source>
        <translation>Hãy dán liên kết trực tiếp tới tệp (http, https hoặc ftp).</translation>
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
        <translation>Hiện</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>Copy or click a download link, drag a .torrent onto the notch, or paste a link with +.</source>
        <translation>Sao chép hoặc bấm vào một liên kết tải, kéo tệp .torrent lên vùng thả, hoặc dán liên kết bằng nút +.</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>Try a different name or link.</source>
        <translation>Thử tên hoặc liên kết khác.</translation>
    </message>
    <message>
        <source>Nothing in %1</source>
        <translation>Không có gì trong %1</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Chưa có tải xuống nào</translation>
    </message>
</context>
<context>
    <name>MenuBarModel</name>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>%1 active · %2</source>
        <translation>%1 đang chạy · %2</translation>
    </message>
    <message>
        <source>Download the copied link?</source>
        <translation>Tải liên kết vừa sao chép?</translation>
    </message>
    <message numerus="yes">
        <source>Download %n copied links?</source>
        <translation>
            <numerusform>Tải %n liên kết vừa sao chép?</numerusform>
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
        <translation>Thêm liên kết</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tạm dừng tất cả</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tiếp tục tất cả</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Video components</source>
        <translation>Thành phần video</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Chưa có tải xuống nào</translation>
    </message>
    <message>
        <source>Paste a link or drop it on the notch.</source>
        <translation>Dán liên kết hoặc thả vào vùng thả.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Open Vexlo</source>
        <translation>Mở Vexlo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Thoát Vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n more in Vexlo</source>
        <translation>
            <numerusform>Còn %n mục nữa trong Vexlo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBarPresenter</name>
    <message>
        <source>Open Vexlo</source>
        <translation>Mở Vexlo</translation>
    </message>
    <message>
        <source>Open Downloads Folder</source>
        <translation>Mở thư mục tải xuống</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tạm dừng tất cả</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tiếp tục tất cả</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit Vexlo</source>
        <translation>Thoát Vexlo</translation>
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
        <translation>Chưa cài vexlo-native-host nên %1 không kết nối được với Vexlo.</translation>
    </message>
    <message>
        <source>This build of Vexlo lacks the manifest for %1.</source>
        <translation>Bản dựng Vexlo này thiếu tệp manifest cho %1.</translation>
    </message>
    <message>
        <source>Could not register Vexlo with %1: %2</source>
        <translation>Không đăng ký được Vexlo với %1: %2</translation>
    </message>
    <message>
        <source>Could not remove Vexlo from %1: %2</source>
        <translation>Không gỡ được Vexlo khỏi %1: %2</translation>
    </message>
</context>
<context>
    <name>NotchDropController</name>
    <message>
        <source>Link not recognized</source>
        <translation>Không nhận ra liên kết</translation>
    </message>
    <message>
        <source>Added to Vexlo</source>
        <translation>Đã thêm vào Vexlo</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads added</source>
        <translation>
            <numerusform>Đã thêm %n tải xuống</numerusform>
        </translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Magnet link</source>
        <translation>Liên kết magnet</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Âm thanh</translation>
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
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>Your browser can’t see it yet</source>
        <translation>Trình duyệt của bạn chưa nhận ra</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Chưa bật</translation>
    </message>
    <message>
        <source>Enabled in your browser</source>
        <translation>Đã bật trong trình duyệt</translation>
    </message>
</context>
<context>
    <name>OnboardingRail</name>
    <message>
        <source>Downloads, handled.</source>
        <translation>Tải xuống, cứ để Vexlo lo.</translation>
    </message>
    <message>
        <source>Made by the Vexlo developers</source>
        <translation>Được làm bởi các nhà phát triển Vexlo</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Chào mừng</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Bắt liên kết</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Start Using Vexlo</source>
        <translation>Bắt đầu dùng Vexlo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
</context>
<context>
    <name>OpenSource</name>
    <message>
        <source>Multi-connection HTTP/FTP, BitTorrent and magnet downloads</source>
        <translation>Tải HTTP/FTP đa kết nối, BitTorrent và magnet</translation>
    </message>
    <message>
        <source>Merges video and audio, converts to MP3/M4A</source>
        <translation>Ghép video và âm thanh, chuyển sang MP3/M4A</translation>
    </message>
    <message>
        <source>Downloads video and audio from supported sites</source>
        <translation>Tải video và âm thanh từ các trang được hỗ trợ</translation>
    </message>
    <message>
        <source>Application framework: windows, networking, settings</source>
        <translation>Nền tảng ứng dụng: cửa sổ, mạng, cài đặt</translation>
    </message>
    <message>
        <source>Asynchronous work written as coroutines</source>
        <translation>Xử lý bất đồng bộ viết bằng coroutine</translation>
    </message>
    <message>
        <source>%1 is missing from this build. Install the package it comes from and build Vexlo again.</source>
        <translation>Bản dựng này thiếu %1. Hãy cài gói chứa nó rồi dựng lại Vexlo.</translation>
    </message>
</context>
<context>
    <name>OpenSourceModel</name>
    <message>
        <source>%1 (not downloaded)</source>
        <translation>%1 (chưa tải)</translation>
    </message>
</context>
<context>
    <name>OpenSourcePane</name>
    <message>
        <source>Vexlo uses the open-source software below, run as separate programs. To keep the installer small the source code is not bundled – download each one or all of them here, matching the exact versions on this computer. Files are saved to Documents/Vexlo/Archives.</source>
        <translation>Vexlo dùng các phần mềm nguồn mở dưới đây, chạy như các chương trình riêng. Để bộ cài nhỏ gọn, mã nguồn không được kèm theo – hãy tải từng cái hoặc tất cả tại đây, đúng phiên bản trên máy này. Tệp được lưu vào Documents/Vexlo/Archives.</translation>
    </message>
    <message>
        <source>Download All Source Code</source>
        <translation>Tải toàn bộ mã nguồn</translation>
    </message>
    <message>
        <source>GPL</source>
        <translation>GPL</translation>
    </message>
    <message>
        <source>bundled</source>
        <translation>đi kèm</translation>
    </message>
    <message>
        <source>Used for</source>
        <translation>Dùng cho</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Xem giấy phép</translation>
    </message>
    <message>
        <source>View the %1 license</source>
        <translation>Xem giấy phép của %1</translation>
    </message>
    <message>
        <source>Project Page</source>
        <translation>Trang dự án</translation>
    </message>
    <message>
        <source>%1 project page</source>
        <translation>Trang dự án %1</translation>
    </message>
    <message>
        <source>Download Source %1</source>
        <translation>Tải mã nguồn %1</translation>
    </message>
    <message>
        <source>Source on Project Site</source>
        <translation>Mã nguồn trên trang dự án</translation>
    </message>
    <message>
        <source>Build info:</source>
        <translation>Thông tin bản dựng:</translation>
    </message>
    <message>
        <source>Written offer: anyone may ask us at vexlo@ombrel.com for the source code of these programs by e-mail, or with questions about their licences. This offer is valid for at least 3 years from the day you received this version of Vexlo.</source>
        <translation>Đề nghị bằng văn bản: bất kỳ ai cũng có thể gửi thư tới vexlo@ombrel.com để xin mã nguồn của các chương trình này hoặc hỏi về giấy phép của chúng. Đề nghị này có hiệu lực ít nhất 3 năm kể từ ngày bạn nhận được phiên bản Vexlo này.</translation>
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
        <translation>Mặc định</translation>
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
        <translation>Chọn chất lượng cho video này. Mặc định sẽ tải ở %1.</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>QualityContent</name>
    <message>
        <source>Video quality</source>
        <translation>Chất lượng video</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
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
        <translation>Dán liên kết…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Dán từ bảng nhớ tạm</translation>
    </message>
</context>
<context>
    <name>ReadyContent</name>
    <message>
        <source>Drop to download</source>
        <translation>Thả để tải</translation>
    </message>
</context>
<context>
    <name>RecentCard</name>
    <message>
        <source>RECENT</source>
        <translation>GẦN ĐÂY</translation>
    </message>
    <message>
        <source>Finished downloads will show up here.</source>
        <translation>Các tải xuống đã xong sẽ hiện ở đây.</translation>
    </message>
    <message>
        <source>Recent downloads</source>
        <translation>Tải xuống gần đây</translation>
    </message>
</context>
<context>
    <name>RecentRow</name>
    <message>
        <source>Open %1</source>
        <translation>Mở %1</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
</context>
<context>
    <name>RelativeDate</name>
    <message>
        <source>last year</source>
        <translation>năm ngoái</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>%1 năm trước</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>năm sau</translation>
    </message>
    <message>
        <source>in %1 years</source>
        <translation>%1 năm nữa</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>tháng trước</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>%1 tháng trước</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>tháng sau</translation>
    </message>
    <message>
        <source>in %1 months</source>
        <translation>%1 tháng nữa</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>tuần trước</translation>
    </message>
    <message>
        <source>%1 weeks ago</source>
        <translation>%1 tuần trước</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>tuần sau</translation>
    </message>
    <message>
        <source>in %1 weeks</source>
        <translation>%1 tuần nữa</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hôm qua</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 ngày trước</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>ngày mai</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>%1 ngày nữa</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1 giờ trước</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 giờ trước</translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>1 giờ nữa</translation>
    </message>
    <message>
        <source>in %1 hours</source>
        <translation>%1 giờ nữa</translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>1 phút trước</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 phút trước</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 phút nữa</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>%1 phút nữa</translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>1 giây trước</translation>
    </message>
    <message>
        <source>%1 seconds ago</source>
        <translation>%1 giây trước</translation>
    </message>
    <message>
        <source>in 1 second</source>
        <translation>1 giây nữa</translation>
    </message>
    <message>
        <source>in %1 seconds</source>
        <translation>%1 giây nữa</translation>
    </message>
    <message>
        <source>now</source>
        <translation>vừa xong</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>SettingsActions</name>
    <message>
        <source>Choose the Download Folder</source>
        <translation>Chọn thư mục tải xuống</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings sections</source>
        <translation>Các mục cài đặt</translation>
    </message>
</context>
<context>
    <name>SettingsWindowModel</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Thành phần</translation>
    </message>
    <message>
        <source>Torrent</source>
        <translation>Torrent</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Mã nguồn mở</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Add Link (Ctrl+N)</source>
        <translation>Thêm liên kết (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tổng quan</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>FOLDERS</source>
        <translation>THƯ MỤC</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SidebarFolderRow</name>
    <message>
        <source>Open in File Manager</source>
        <translation>Mở trong trình quản lý tệp</translation>
    </message>
</context>
<context>
    <name>SpeedLimitCard</name>
    <message>
        <source>SPEED LIMIT</source>
        <translation>GIỚI HẠN TỐC ĐỘ</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Thông minh</translation>
    </message>
    <message>
        <source>Smart: Vexlo tunes speed automatically</source>
        <translation>Thông minh: Vexlo tự điều chỉnh tốc độ</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Giới hạn</translation>
    </message>
</context>
<context>
    <name>TargetedContent</name>
    <message>
        <source>Release to download</source>
        <translation>Thả ra để tải</translation>
    </message>
</context>
<context>
    <name>TaskContextMenu</name>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Verify Checksum…</source>
        <translation>Kiểm tra checksum…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>Update Link…</source>
        <translation>Cập nhật liên kết…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Xóa khỏi danh sách</translation>
    </message>
    <message>
        <source>Remove and Move File to Trash</source>
        <translation>Xóa và chuyển tệp vào Thùng rác</translation>
    </message>
</context>
<context>
    <name>TaskIds</name>
    <message>
        <source>no download id given</source>
        <translation>chưa nêu mã tải xuống</translation>
    </message>
    <message>
        <source>no download has the id %1</source>
        <translation>không có tải xuống nào có mã %1</translation>
    </message>
    <message>
        <source>%1 is the start of %2 download ids: give more of it</source>
        <translation>%1 là phần đầu của %2 mã tải xuống: hãy nhập dài hơn</translation>
    </message>
</context>
<context>
    <name>TaskList</name>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
</context>
<context>
    <name>TaskListing</name>
    <message>
        <source>retrying in %1 s</source>
        <translation>thử lại sau %1 giây</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>lỗi</translation>
    </message>
    <message>
        <source>outside the download hours</source>
        <translation>ngoài giờ tải xuống</translation>
    </message>
    <message>
        <source>no peers</source>
        <translation>không có peer</translation>
    </message>
    <message>
        <source>no downloads</source>
        <translation>không có tải xuống</translation>
    </message>
</context>
<context>
    <name>TaskPresentation</name>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>Waiting for video components…</source>
        <translation>Đang chờ thành phần video…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>còn %1</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 seed</translation>
    </message>
    <message numerus="yes">
        <source>%n seeds</source>
        <translation>
            <numerusform>%n seed</numerusform>
        </translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>The date a download finished, as a QDate::toString() format (&quot;Dec 13, 2026&quot;).</extracomment>
        <translation>d MMM, yyyy</translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Retry (resume)</source>
        <translation>Thử lại (tải tiếp)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Xóa khỏi danh sách</translation>
    </message>
</context>
<context>
    <name>TaskStore</name>
    <message>
        <source>not a list Vexlo can read</source>
        <translation>không phải danh sách Vexlo đọc được</translation>
    </message>
    <message>
        <source>%1 could not be read (%2). It was kept as %3.</source>
        <translation>Không đọc được %1 (%2). Tệp đã được giữ lại dưới tên %3.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), nor moved aside; changes cannot be saved.</source>
        <translation>Không đọc được %1 (%2) và cũng không dời đi được; không thể lưu thay đổi.</translation>
    </message>
    <message>
        <source>Vexlo cannot save its downloads (%1). It keeps trying.</source>
        <translation>Vexlo không lưu được danh sách tải (%1). Vexlo sẽ tiếp tục thử.</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>%1 hours</source>
        <translation>%1 giờ</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 phút</translation>
    </message>
</context>
<context>
    <name>TimeRangeRow</name>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>đến</translation>
    </message>
</context>
<context>
    <name>TorrentPane</name>
    <message>
        <source>Seed</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Keep seeding after a download finishes</source>
        <translation>Tiếp tục chia sẻ sau khi tải xong</translation>
    </message>
    <message>
        <source>Stop seeding at ratio</source>
        <translation>Ngừng chia sẻ khi đạt tỉ lệ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Enable DHT (find peers without a tracker)</source>
        <translation>Bật DHT (tìm peer không cần tracker)</translation>
    </message>
    <message>
        <source>BitTorrent port</source>
        <translation>Cổng BitTorrent</translation>
    </message>
    <message>
        <source>Drag a .torrent file or magnet link onto the notch to start downloading.</source>
        <translation>Kéo tệp .torrent hoặc liên kết magnet lên vùng thả để bắt đầu tải.</translation>
    </message>
    <message>
        <source>Changes in this section apply after restarting Vexlo.</source>
        <translation>Thay đổi trong mục này có hiệu lực sau khi khởi động lại Vexlo.</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <source>Updates are off in test builds</source>
        <translation>Bản dựng thử nghiệm không cập nhật</translation>
    </message>
    <message>
        <source>This build has no update service. New versions of Vexlo come with your system&apos;s package manager.</source>
        <translation>Bản dựng này không có dịch vụ cập nhật. Phiên bản mới của Vexlo đến qua trình quản lý gói của hệ thống.</translation>
    </message>
</context>
<context>
    <name>VideoEngine</name>
    <message>
        <source>Video components are not installed – Vexlo will offer to download them when you click Download</source>
        <translation>Chưa cài thành phần video – Vexlo sẽ đề nghị tải chúng khi bạn bấm Tải xuống</translation>
    </message>
    <message>
        <source>yt-dlp not found</source>
        <translation>Không tìm thấy yt-dlp</translation>
    </message>
    <message>
        <source>Could not read video info</source>
        <translation>Không đọc được thông tin video</translation>
    </message>
    <message>
        <source>yt-dlp exited with code %1</source>
        <translation>yt-dlp thoát với mã %1</translation>
    </message>
</context>
<context>
    <name>VideoOptionsGroup</name>
    <message>
        <source>Video options</source>
        <translation>Tùy chọn video</translation>
    </message>
    <message>
        <source>Fetching video info…</source>
        <translation>Đang lấy thông tin video…</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Cả danh sách phát</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Ngôn ngữ phụ đề</translation>
    </message>
</context>
<context>
    <name>VideoPane</name>
    <message>
        <source>Defaults</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Download subtitles (embedded in the video)</source>
        <translation>Tải phụ đề (nhúng vào video)</translation>
    </message>
    <message>
        <source>Ask for quality on the notch when a video link is captured</source>
        <translation>Hỏi chất lượng ở vùng thả khi bắt được liên kết video</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Use login cookies from</source>
        <translation>Dùng cookie đăng nhập từ</translation>
    </message>
    <message>
        <source>Needed for private or age-restricted videos and for posts that require login.</source>
        <translation>Cần cho video riêng tư hoặc giới hạn độ tuổi, và bài đăng yêu cầu đăng nhập.</translation>
    </message>
    <message>
        <source>Video engine (yt-dlp)</source>
        <translation>Bộ máy video (yt-dlp)</translation>
    </message>
    <message>
        <source>Update yt-dlp automatically every day</source>
        <translation>Tự động cập nhật yt-dlp mỗi ngày</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Đang cập nhật…</translation>
    </message>
    <message>
        <source>Update yt-dlp Now</source>
        <translation>Cập nhật yt-dlp ngay</translation>
    </message>
</context>
<context>
    <name>VideoQuality</name>
    <message>
        <source>Best (any codec)</source>
        <translation>Tốt nhất (mọi codec)</translation>
    </message>
    <message>
        <source>Compatible MP4 (H.264)</source>
        <translation>MP4 tương thích (H.264)</translation>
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
        <translation>Chỉ âm thanh – MP3</translation>
    </message>
    <message>
        <source>Audio only – M4A</source>
        <translation>Chỉ âm thanh – M4A</translation>
    </message>
</context>
<context>
    <name>VideoSettingsModel</name>
    <message>
        <source>not installed</source>
        <translation>chưa cài</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>Update failed: this yt-dlp comes with the system; update it with its package manager, or get Vexlo&apos;s own copy under Components.</source>
        <translation>Cập nhật thất bại: yt-dlp này đi kèm hệ thống; hãy cập nhật bằng trình quản lý gói, hoặc tải bản riêng của Vexlo ở mục Thành phần.</translation>
    </message>
</context>
<context>
    <name>WelcomeStep</name>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Chào mừng đến với Vexlo</translation>
    </message>
    <message>
        <source>One small app for every download on your computer. Setup takes about a minute.</source>
        <translation>Một ứng dụng nhỏ cho mọi tải xuống trên máy tính của bạn. Thiết lập mất khoảng một phút.</translation>
    </message>
    <message>
        <source>Fast, resumable downloads</source>
        <translation>Tải nhanh, tải tiếp được</translation>
    </message>
    <message>
        <source>Multi-connection downloads that pick up where they left off.</source>
        <translation>Tải đa kết nối, tiếp tục đúng chỗ đã dừng.</translation>
    </message>
    <message>
        <source>Video and music</source>
        <translation>Video và nhạc</translation>
    </message>
    <message>
        <source>Save videos and audio from supported sites, up to 4K.</source>
        <translation>Lưu video và âm thanh từ các trang được hỗ trợ, đến 4K.</translation>
    </message>
    <message>
        <source>Torrents and magnets</source>
        <translation>Torrent và magnet</translation>
    </message>
    <message>
        <source>Drop a .torrent or magnet link on the notch and it starts.</source>
        <translation>Thả .torrent hoặc liên kết magnet lên vùng thả là bắt đầu tải.</translation>
    </message>
    <message>
        <source>Tidy by default</source>
        <translation>Gọn gàng sẵn</translation>
    </message>
    <message>
        <source>Finished files are sorted into folders by type.</source>
        <translation>Tệp tải xong được xếp vào thư mục theo loại.</translation>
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
        <translation>Cài đặt Vexlo</translation>
    </message>
    <message>
        <source>Welcome to Vexlo</source>
        <translation>Chào mừng đến với Vexlo</translation>
    </message>
    <message>
        <source>Add Download</source>
        <translation>Thêm tải xuống</translation>
    </message>
</context>
<context>
    <name>X11DragMonitor</name>
    <message>
        <source>The drop zone is not available in a Wayland session.</source>
        <translation>Vùng thả không dùng được trong phiên Wayland.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>Không có màn hình X11.</translation>
    </message>
    <message>
        <source>The X server lacks the XFixes or XInput 2 extension the drop zone needs.</source>
        <translation>Máy chủ X thiếu phần mở rộng XFixes hoặc XInput 2 mà vùng thả cần.</translation>
    </message>
</context>
<context>
    <name>X11HotkeyGrabber</name>
    <message>
        <source>Global shortcuts are not available in a Wayland session.</source>
        <translation>Phím tắt toàn cục không dùng được trong phiên Wayland.</translation>
    </message>
    <message>
        <source>No X11 display is available.</source>
        <translation>Không có màn hình X11.</translation>
    </message>
</context>
</TS>
