// The context sources the assistant may read, read once; each switch moves at once and a failed
// write is ignored.
import { localStore, type DataAccess, type DataAccessKind } from "../../../memory";
import { reportDropped } from "../../../logging";
import { loadedOr, useLoad } from "../../shared";

const allOn: DataAccess = { calendar: true, reminders: true, email: true, clipboard: true, screen: true };

export function useDataAccess(isShown: boolean) {
  const { load, show } = useLoad(isShown ? () => localStore.getDataAccess() : null, [isShown], "useDataAccess: getDataAccess");
  const access = loadedOr(load, allOn);
  const toggle = (kind: DataAccessKind, on: boolean) => {
    show({ ...access, [kind]: on });
    localStore.setDataAccess(kind, on).catch(reportDropped("useDataAccess: setDataAccess"));
  };
  return { access, toggle };
}
