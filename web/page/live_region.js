// A live region that speaks what the page's features announce to a screen reader, as the
// desktop's announcers do; one of each name, made by the first feature that asks for it.
'use strict';

const LiveRegion = {
  named(id) {
    let region = document.getElementById(id);
    if (region === null) {
      region = document.createElement('div');
      region.id = id;
      region.className = 'visually-hidden';
      region.setAttribute('role', 'status');
      region.setAttribute('aria-live', 'polite');
      document.body.appendChild(region);
    }
    return region;
  },
};
