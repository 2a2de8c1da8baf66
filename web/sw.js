// The offline copy: the whole game is kept in the browser's cache at its first load and
// served from there after, so it plays with no network. A new build has a new version, whose
// installation replaces the old copy. The page registers this worker as sw.js?density=1x or
// 2x: only the sprites of its screen's density are kept.
const VERSION = '@VERSION@';
const DENSITY = new URL(self.location.href).searchParams.get('density') === '1x' ? '1x' : '2x';
const FILES = ['./', 'index.html', 'plumtuck.js', 'plumtuck.wasm', 'plumtuck.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', `sprites-${DENSITY}.js`, `sprites-${DENSITY}.data`];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(VERSION).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k !== VERSION).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself is one file whatever its query (?level=, ?script=).
  const key = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html') ? 'index.html' : event.request;
  event.respondWith(caches.open(VERSION).then(cache => cache.match(key, {ignoreSearch: true})
    .then(hit => hit || fetch(event.request))));
});
