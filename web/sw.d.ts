// Written by the build before the service worker's own text.
declare const kCacheName: string;
declare const kFiles: string[];
