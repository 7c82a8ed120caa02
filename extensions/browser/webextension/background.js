// Vexlo's browser extension: downloads the browser starts, and links the user
// sends with "Download with Vexlo", go to Vexlo instead of the browser.
//
// Vexlo listens on 127.0.0.1 (the capture server; port 51789 unless changed in
// Vexlo's settings). When it cannot be reached, the native-messaging host
// "com.ombrel.vexlo" takes over: it knows Vexlo's configured port, which this
// extension then adopts as its own, and, when Vexlo is not running, starts it
// through the vexlo: URL scheme.
//
// Works as a Chromium service worker and as a Firefox background script.

"use strict";

const api = globalThis.browser ?? globalThis.chrome;

const NATIVE_HOST = "com.ombrel.vexlo";
const DEFAULT_PORT = 51789;
const REQUEST_TIMEOUT_MS = 3000;
const MENU_ID = "vexlo-download-link";
// How long an Alt-click keeps the next download of its link in the browser.
const BROWSER_KEEPS_MS = 15000;
const HANDED_SCHEMES = new Set(["http:", "https:", "ftp:"]);

// Links the user Alt-clicked: link → time until which the browser keeps its
// next download.
// A worker that sleeps loses the list, which only matters for a click whose
// download had not started within the window anyway.
const browserKeeps = new Map();

async function capturePort() {
  const { port } = await api.storage.local.get({ port: DEFAULT_PORT });
  const value = Number(port);
  return isPort(value) ? value : DEFAULT_PORT;
}

// One request to the capture server. `reached` tells whether Vexlo answered at
// all; `ok` whether it took the request.
async function callVexlo(path, body) {
  const init = { signal: AbortSignal.timeout(REQUEST_TIMEOUT_MS) };
  if (body !== undefined) {
    init.method = "POST";
    init.headers = { "Content-Type": "application/json" };
    init.body = JSON.stringify(body);
  }
  try {
    const response = await fetch(`http://127.0.0.1:${await capturePort()}${path}`, init);
    let answer = null;
    try {
      answer = await response.json();
    } catch {
      // No JSON body: the status alone decides.
    }
    const refused = answer !== null && typeof answer === "object" && answer.ok === false;
    return { reached: true, ok: response.ok && !refused, status: response.status, answer };
  } catch {
    return { reached: false, ok: false };
  }
}

async function callNativeHost(message) {
  try {
    return await api.runtime.sendNativeMessage(NATIVE_HOST, message);
  } catch {
    // The host is not installed for this browser.
    return null;
  }
}

// Hands one AddRequest to Vexlo. A download the browser started stays with the
// browser when Vexlo answers but declines it (capture switched off in Vexlo, or
// a link it cannot take); a link the user explicitly sent to Vexlo is then
// still handed over through the native host, which does not look at that switch.
async function handOver(request, { explicit }) {
  const direct = await callVexlo("/add", request);
  if (direct.ok) return true;
  if (direct.reached && !explicit) return false;
  const reply = await callNativeHost({ type: "add", payload: request });
  return Boolean(reply && reply.ok === true);
}

async function cookieHeader(url) {
  try {
    const cookies = await api.cookies.getAll({ url });
    return cookies.map((cookie) => `${cookie.name}=${cookie.value}`).join("; ");
  } catch {
    return "";
  }
}

function baseName(path) {
  return path ? path.split(/[\\/]/).pop() : "";
}

async function addRequest(url, referrer, filename) {
  const request = { url, userAgent: navigator.userAgent, interactive: true };
  if (referrer) request.referrer = referrer;
  if (filename) request.filename = filename;
  const cookies = await cookieHeader(url);
  if (cookies) request.cookies = cookies;
  return request;
}

// Whether an Alt-click asked the browser to keep this download. One click keeps
// one download: the entry is used up.
function keptByBrowser(...urls) {
  const now = Date.now();
  for (const [url, until] of browserKeeps) {
    if (until < now) browserKeeps.delete(url);
  }
  const kept = urls.filter((url) => url && browserKeeps.has(url));
  kept.forEach((url) => browserKeeps.delete(url));
  return kept.length > 0;
}

function isHandedScheme(url) {
  try {
    return HANDED_SCHEMES.has(new URL(url).protocol);
  } catch {
    return false;
  }
}

async function onDownloadCreated(item) {
  const url = item.finalUrl || item.url;
  // Downloads made by extensions (this one included), of blob:, data: or file:
  // links, and downloads already over stay with the browser.
  if (item.byExtensionId || !isHandedScheme(url) || item.state !== "in_progress") return;
  if (keptByBrowser(item.url, item.finalUrl)) return;

  // Hold the browser's transfer while Vexlo is asked; a download that finished
  // before the hold took effect is left alone rather than fetched twice.
  try {
    await api.downloads.pause(item.id);
  } catch {
    return;
  }
  // Firefox keeps a paused transfer only when the server can resume it; any
  // other pause ends the transfer, and the link has to be fetched again.
  const [held] = await api.downloads.search({ id: item.id }).catch(() => []);
  const resumable = Boolean(held && held.canResume);
  const request = await addRequest(url, item.referrer, baseName(item.filename));
  // The Alt-click message may arrive just after the download started.
  const taken = !keptByBrowser(item.url, item.finalUrl) && (await handOver(request, { explicit: false }));
  if (!taken) {
    if (resumable) await api.downloads.resume(item.id).catch(() => {});
    else await downloadAgain(item, url);
    return;
  }
  await api.downloads.cancel(item.id).catch(() => {});
  await api.downloads.erase({ id: item.id }).catch(() => {});
}

// The browser's own download again, as one made by this extension so that it
// is not offered to Vexlo a second time; the ended one leaves the list.
async function downloadAgain(item, url) {
  const options = { url };
  const name = baseName(item.filename);
  if (name) options.filename = name;
  if (item.cookieStoreId) options.cookieStoreId = item.cookieStoreId;
  try {
    await api.downloads.download(options);
  } catch {
    return;
  }
  await api.downloads.erase({ id: item.id }).catch(() => {});
}

async function onMenuClicked(info) {
  if (info.menuItemId !== MENU_ID || !info.linkUrl) return;
  const request = await addRequest(info.linkUrl, info.frameUrl || info.pageUrl, "");
  if (!(await handOver(request, { explicit: true })))
    console.warn("Vexlo could not be reached for", info.linkUrl);
}

function onMessage(message) {
  if (message && message.type === "browserKeeps" && typeof message.url === "string")
    browserKeeps.set(message.url, Date.now() + BROWSER_KEEPS_MS);
}

function isPort(value) {
  return Number.isInteger(value) && value > 0 && value < 65536;
}

// Vexlo shows the extension as enabled while it hears from it. When it does not
// answer on this extension's port, its port may have changed: the native host
// reads Vexlo's settings and says where it listens now. Storing that port pings
// Vexlo there at once (the storage listener below).
async function ping() {
  if ((await callVexlo("/ping")).reached) return;
  const reply = await callNativeHost({ type: "ping" });
  const port = Number(reply && reply.port);
  if (reply && reply.ok === true && isPort(port) && port !== (await capturePort()))
    await api.storage.local.set({ port });
}

function setUp() {
  api.contextMenus.removeAll(() => {
    api.contextMenus.create({ id: MENU_ID, title: "Download with Vexlo", contexts: ["link"] });
  });
  api.alarms.create("ping", { periodInMinutes: 1 });
  ping();
}

api.runtime.onInstalled.addListener(setUp);
api.runtime.onStartup.addListener(ping);
api.alarms.onAlarm.addListener((alarm) => alarm.name === "ping" && ping());
// A new port in the options: let Vexlo hear from the extension there at once.
api.storage.onChanged.addListener((changes, area) => area === "local" && "port" in changes && ping());
api.downloads.onCreated.addListener(onDownloadCreated);
api.contextMenus.onClicked.addListener(onMenuClicked);
api.runtime.onMessage.addListener(onMessage);
