// Alt-click on a link: the browser keeps the download it is about to start, so
// the user can always get a file the browser's way.
"use strict";

document.addEventListener(
  "click",
  (event) => {
    if (!event.altKey || !event.isTrusted) return;
    const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
    if (!link) return;
    (globalThis.browser ?? globalThis.chrome).runtime.sendMessage({ type: "browserKeeps", url: link.href });
  },
  true,
);
