// One dashboard's data: loaded once when the page opens; fresh figures come from the page reload.
import { useLoad, type Load } from "../shared";
import { fetchAdminJson } from "./adminApi";

/** `read` turns the answer into the page's value; null counts as a failure. */
export function useAdminData<T>(path: string, read: (value: unknown) => T | null): Load<T> {
  return useLoad(async (signal) => {
    const value = read(await fetchAdminJson(path, signal));
    if (value === null) throw new Error(`${path} answered in an unknown shape`);
    return value;
  }, [path]).load;
}
