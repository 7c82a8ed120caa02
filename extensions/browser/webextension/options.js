"use strict";

const api = globalThis.browser ?? globalThis.chrome;
const field = document.getElementById("port");
const status = document.getElementById("status");

api.storage.local.get({ port: 51789 }).then(({ port }) => {
  field.value = port;
});

field.addEventListener("change", async () => {
  const port = Number(field.value);
  if (!Number.isInteger(port) || port < 1 || port > 65535) {
    status.textContent = "Enter a port from 1 to 65535.";
    return;
  }
  await api.storage.local.set({ port });
  status.textContent = "Saved.";
});
