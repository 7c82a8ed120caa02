<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
