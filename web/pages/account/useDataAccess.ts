// The context sources the assistant may read, read once; each switch moves at once and a failed
// write is ignored.
import { useEffect, useState } from "react";
import { localStore, type DataAccess, type DataAccessKind } from "../../memory";
import { reportDropped } from "../../logging";

const allOn: DataAccess = { calendar: true, reminders: true, email: true, clipboard: true, screen: true };

export function useDataAccess(isShown: boolean) {
  const [access, setAccess] = useState<DataAccess>(allOn);
  useEffect(() => {
    if (!isShown) return;
    let isCurrent = true;
    localStore
      .getDataAccess()
      .then((stored) => isCurrent && setAccess(stored))
      .catch(reportDropped("useDataAccess: getDataAccess"));
    return () => {
      isCurrent = false;
    };
  }, [isShown]);
  const toggle = (kind: DataAccessKind, on: boolean) => {
    setAccess((current) => ({ ...current, [kind]: on }));
    localStore.setDataAccess(kind, on).catch(reportDropped("useDataAccess: setDataAccess"));
  };
  return { access, toggle };
}
