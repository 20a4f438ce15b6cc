// The page's own settings in localStorage; a write the browser refuses is ignored and the switch
// keeps its new position.

export function readSetting(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeSetting(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // The setting lasts until the page goes.
  }
}
