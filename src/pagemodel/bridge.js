// Page-model bridge. Runs in an isolated world of every frame, so the page's own scripts cannot
// see it, and what they do to prototypes or to document properties does not reach it.
// The top frame answers the host's calls (exec) and reports to it over the web channel; frames
// answer relayed requests and report upwards with postMessage.
(function () {
    'use strict';
    if (globalThis.__rvBridge) return;

    const MARK = '__ravelinPageModel';
    const isTop = window === window.top;
    const realm = (() => {
        const a = new Uint32Array(3);
        crypto.getRandomValues(a);
        return Array.from(a, (x) => x.toString(36)).join('');
    })();

    const ids = new WeakMap();
    const objs = new Map();
    let nextId = 1;
    const routes = new Map();  // realm of a frame below -> the child window that leads to it
    const pending = new Map();  // relayed request -> {resolve, reject, w}
    let nextReq = 1;
    let lastHover = null;

    function fail(message) { throw new Error(message); }
    function errText(e) { return e && e.message ? String(e.message) : String(e); }
    const isPromise = (v) => v instanceof Promise;

    // ---- registry -----------------------------------------------------------------------
    function reg(o) {
        let id = ids.get(o);
        if (id === undefined) {
            id = nextId++;
            ids.set(o, id);
            objs.set(id, o);
        }
        return id;
    }
    function enc(v) {
        if (v === undefined || v === null) return null;
        const t = typeof v;
        if (t === 'string' || t === 'boolean') return {v: v};
        if (t === 'number') return {v: Number.isFinite(v) ? v : null};
        if (t === 'bigint') return {v: Number(v)};
        return {r: realm, i: reg(v)};  // objects, functions, and document.all (typeof undefined)
    }
    const encMaybe = (v) => isPromise(v) ? v : enc(v);
    function lookup(r, i) {
        if (r !== realm) fail('stale object: the page has changed');
        const o = objs.get(i);
        if (o === undefined) fail('stale object');
        let doc = null;
        try {
            if (typeof o.nodeType === 'number') doc = o.nodeType === 9 ? o : o.ownerDocument;
        } catch (e) { /* a window of another origin */ }
        if (doc && !doc.defaultView) fail('stale object: its document was unloaded');
        return o;
    }

    // ---- kinds and members --------------------------------------------------------------
    class FrameList {
        constructor(doc) { this.doc = doc; }
        get length() { return frameElements(this.doc).length; }
    }
    function frameElements(doc) { return Array.from(doc.querySelectorAll('frame,iframe')); }
    function frameWindow(fe) {
        let d = null;
        try { d = fe.contentDocument; } catch (e) { /* another origin */ }
        if (d) return d.defaultView;
        const w = fe.contentWindow;
        if (!w) return null;
        return relay(w, {op: 'self'});  // a window of another origin answers for itself
    }

    function kindOf(o) {
        if (o instanceof FrameList) return 'frames';
        try {
            if (o.window === o) return 'window';
            const nt = o.nodeType;
            if (nt === 9) return 'document';
            if (nt === 1) return 'element';
            if (typeof nt === 'number') return 'node';
            if (Array.isArray(o) || (typeof o.length === 'number' && typeof o.item === 'function'))
                return 'collection';
        } catch (e) { /* a window of another origin */ }
        return 'object';
    }

    const TEXT_EDIT_TYPES = new Set(['text', 'password', 'hidden', 'button', 'submit', 'reset',
                                     'search', 'email', 'url', 'tel', 'number']);
    function isTextEdit(e) {
        const t = String(e.tagName).toUpperCase();
        return t === 'TEXTAREA' || t === 'BODY' || t === 'BUTTON' ||
               (t === 'INPUT' && TEXT_EDIT_TYPES.has(String(e.type).toLowerCase()));
    }
    function tagsOf(list, tag) {
        const want = String(tag).toUpperCase();
        return Array.from(list).filter((e) => e && String(e.tagName).toUpperCase() === want);
    }
    function itemOf(c, args) {
        const a = args[0];
        if (typeof a === 'number' || /^\d+$/.test(String(a))) {
            const i = Number(a);
            const v = Array.isArray(c) || typeof c.item !== 'function' ? c[i] : c.item(i);
            return v === undefined ? null : v;
        }
        if (typeof c.namedItem === 'function') return c.namedItem(String(a));
        for (const e of Array.from(c)) {
            if (e && (e.id === a || e.name === a)) return e;
        }
        return null;
    }

    // Formal control getters, read from this world's untouched prototypes, so that a control
    // named "elements" or "action" cannot shadow them.
    function formProp(f, name) {
        const d = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, name);
        try { return d.get.call(f); } catch (e) { return f[name]; }
    }

    // Members that the page model offers beyond the plain DOM, or that it must answer in its own
    // way; looked up by kind and lower-case name before the object's own members.
    const VIRTUAL = {
        document: {
            all: (d) => d.getElementsByTagName('*'),
            url: (d) => d.URL,
            parentwindow: (d) => d.defaultView,
            frames: (d) => new FrameList(d),
        },
        element: {
            all: (e) => e.getElementsByTagName('*'),
            istextedit: (e) => isTextEdit(e),
            document: (e) => e.ownerDocument,
        },
        window: {
            frames: (w) => new FrameList(w.document),
            event: (w) => ({srcElement: w === window ? lastHover : null,
                            type: w === window && lastHover ? 'mouseover' : ''}),
        },
    };
    const METHODS = {
        collection: {item: itemOf, tags: (c, a) => tagsOf(c, a[0])},
        frames: {
            item: (f, a) => {
                const fe = frameElements(f.doc)[Number(a[0])];
                return fe ? frameWindow(fe) : null;
            },
        },
        element: {
            getattribute: (e, a) => getAttributeOf(e, a[0]),
            setattribute: (e, a) => setAttributeOf(e, a[0], a[1]),
            item: (e, a) => e.tagName === 'FORM' ? itemOf(formProp(e, 'elements'), a) : nativeCall(e, 'item', a),
            tags: (e, a) => tagsOf(e.getElementsByTagName('*'), a[0]),
        },
        document: {tags: (d, a) => tagsOf(d.getElementsByTagName('*'), a[0])},
    };
    const lookupIn = (table, kind, lower) => {
        const t = table[kind];
        return t && Object.prototype.hasOwnProperty.call(t, lower) ? t[lower] : undefined;
    };

    // Case-insensitive name resolution: the exact name first, then the names of the object's
    // prototype chain (cached per prototype), then its own properties.
    const protoNames = new WeakMap();
    function resolve(o, name) {
        if (name in o) return name;
        const lower = name.toLowerCase();
        const proto = Object.getPrototypeOf(o);
        if (proto) {
            let m = protoNames.get(proto);
            if (!m) {
                m = new Map();
                for (let p = proto; p; p = Object.getPrototypeOf(p)) {
                    for (const k of Object.getOwnPropertyNames(p)) {
                        const l = k.toLowerCase();
                        if (!m.has(l)) m.set(l, k);
                    }
                }
                protoNames.set(proto, m);
            }
            const k = m.get(lower);
            if (k !== undefined) return k;
        }
        for (const k of Object.keys(o)) {
            if (k.toLowerCase() === lower) return k;
        }
        return undefined;
    }

    const EVENTFUL = new Set(['value', 'checked', 'selectedindex']);
    function fireChange(e) {
        e.dispatchEvent(new Event('input', {bubbles: true}));
        e.dispatchEvent(new Event('change', {bubbles: true}));
    }

    function getMember(o, name) {
        const kind = kindOf(o);
        const lower = String(name).toLowerCase();
        const v = lookupIn(VIRTUAL, kind, lower);
        if (v) return v(o);
        const m = lookupIn(METHODS, kind, lower);
        if (m) return m(o, []);
        const k = resolve(o, String(name));
        if (k === undefined) {
            if (kind === 'element' && o.hasAttribute(name)) return o.getAttribute(name);
            fail('member not found: ' + name);
        }
        const value = o[k];
        return typeof value === 'function' ? value.call(o) : value;
    }
    function coerceLike(current, value) {
        if (typeof current === 'boolean')
            return !(value === false || value === 0 || value === null || value === '' ||
                     String(value).toLowerCase() === 'false');
        if (typeof current === 'number') return Number(value);
        if (typeof current === 'string') return value === null ? '' : String(value);
        return value;
    }
    function setMember(o, name, value) {
        const kind = kindOf(o);
        const k = resolve(o, String(name));
        if (k === undefined) fail('member not found: ' + name);
        o[k] = kind === 'element' ? coerceLike(o[k], value) : value;
        if (kind === 'element' && EVENTFUL.has(k.toLowerCase())) fireChange(o);
    }
    function nativeCall(o, name, args) {
        const k = resolve(o, String(name));
        if (k === undefined) fail('member not found: ' + name);
        const f = o[k];
        if (typeof f !== 'function') {
            if (args.length === 0) return f;
            fail('not a method: ' + name);
        }
        return f.apply(o, args);
    }
    function callMember(o, name, args) {
        const kind = kindOf(o);
        const lower = String(name).toLowerCase();
        const m = lookupIn(METHODS, kind, lower);
        if (m) return m(o, args);
        const v = lookupIn(VIRTUAL, kind, lower);
        if (v && args.length === 0) return v(o);
        return nativeCall(o, name, args);
    }

    // Attributes as the classic object model answers them: a scalar property of that name wins
    // (so "value" is the current value and "href" the full address); otherwise the attribute,
    // null when it is absent. Writing sets the property when there is one.
    function getAttributeOf(e, name) {
        const n = String(name);
        const lower = n.toLowerCase();
        if (lower === 'class' || lower === 'classname') return e.className;
        if (lower !== 'style') {
            const k = resolve(e, n);
            if (k !== undefined) {
                const v = e[k];
                if (v !== undefined && v !== null && typeof v !== 'object' && typeof v !== 'function')
                    return v;
            }
        }
        return e.getAttribute(n);
    }
    function setAttributeOf(e, name, value) {
        const n = String(name);
        const lower = n.toLowerCase();
        const k = lower === 'style' || lower === 'class' ? undefined : resolve(e, n);
        if (k !== undefined && typeof e[k] !== 'object' && typeof e[k] !== 'function') {
            e[k] = coerceLike(e[k], value);
            if (EVENTFUL.has(k.toLowerCase())) fireChange(e);
        } else {
            e.setAttribute(n, value === null || value === undefined ? '' : String(value));
        }
        return null;
    }

    // ---- batched reads and writes -------------------------------------------------------
    const str = (v) => (v === undefined || v === null ? '' : String(v));
    function fieldOf(e, formIndex, elementIndex) {
        const type = str(e.type);
        return {
            h: reg(e), fi: formIndex, ei: elementIndex,
            name: str(e.name), id: str(e.id), type: type, tag: str(e.tagName).toUpperCase(),
            value: typeof e.value === 'string' ? e.value : str(e.getAttribute('value')),
            checked: e.checked === true,
            si: typeof e.selectedIndex === 'number' ? e.selectedIndex : -1,
            te: isTextEdit(e), hid: type.toLowerCase() === 'hidden',
            vis: e.getClientRects().length > 0,
        };
    }
    function walkDoc(d, withFrames) {
        const out = {r: realm, d: reg(d), url: d.URL, forms: [], frames: []};
        const forms = d.forms;
        for (let i = 0; i < forms.length; i++) {
            const f = forms[i];
            const els = formProp(f, 'elements');
            const list = [];
            for (let j = 0; j < els.length; j++) list.push(fieldOf(els[j], i, j));
            out.forms.push({h: reg(f), name: str(f.getAttribute('name')), id: str(f.getAttribute('id')),
                            action: str(formProp(f, 'action')), el: list});
        }
        if (!withFrames) return out;
        const frames = frameElements(d).map(walkFrame);
        if (!frames.some(isPromise)) {
            out.frames = frames;
            return out;
        }
        return Promise.all(frames).then((fs) => { out.frames = fs; return out; });
    }
    function walkFrame(fe) {
        let d = null;
        try { d = fe.contentDocument; } catch (e) { /* another origin */ }
        if (d) return walkDoc(d, true);
        const empty = {r: null, d: 0, url: str(fe.src), forms: [], frames: [], x: true};
        const w = fe.contentWindow;
        if (!w) return empty;
        return relay(w, {op: 'walk', self: true, f: true})
            .then((r) => { r.x = true; return r; }, () => empty);
    }
    function writeMany(list) {
        return list.map((w) => {
            try {
                setMember(lookup(realm, w.i), w.m, w.v);
                return true;
            } catch (e) {
                return false;
            }
        });
    }
    function htmlOf(d) {
        if (!d.documentElement) return '';
        const doctype = d.doctype ? new XMLSerializer().serializeToString(d.doctype) + '\n' : '';
        return doctype + d.documentElement.outerHTML;
    }
    const asDoc = (o) => (kindOf(o) === 'document' ? o : fail('not a document'));

    // ---- operations ---------------------------------------------------------------------
    function run(op) {
        if (op.op === 'doc') return enc(document);
        if (op.op === 'self') return enc(window);
        if (op.self) op.r = realm;
        if (op.r !== realm) {
            const w = routes.get(op.r);
            if (!w) fail('stale object: the page has changed');
            return relay(w, op);
        }
        switch (op.op) {
            case 'get': return encMaybe(getMember(lookup(op.r, op.i), op.m));
            case 'set': setMember(lookup(op.r, op.i), op.m, op.v); return null;
            case 'call': return encMaybe(callMember(lookup(op.r, op.i), op.m, op.a || []));
            case 'walk': return walkDoc(op.self ? document : asDoc(lookup(op.r, op.i)), op.f);
            case 'writes': return writeMany(op.w);
            case 'html': return htmlOf(asDoc(lookup(op.r, op.i)));
            case 'same': return lookup(op.r, op.i) === lookup(op.r2, op.i2);
        }
        fail('unknown operation');
    }

    // ---- relay between frames -----------------------------------------------------------
    function realmsIn(v, into) {
        if (v && typeof v === 'object') {
            if (typeof v.r === 'string') into.add(v.r);
            for (const k in v) realmsIn(v[k], into);
        }
        return into;
    }
    function learn(list, w) {
        for (const r of list || []) {
            if (r !== realm && !routes.has(r)) routes.set(r, w);
        }
    }
    function relay(w, op) {
        return new Promise((resolve, reject) => {
            const q = nextReq++;
            pending.set(q, {resolve, reject, w});
            w.postMessage({[MARK]: 'req', q: q, op: op}, '*');
            setTimeout(() => {
                if (pending.delete(q)) reject(new Error('the frame did not answer'));
            }, 5000);
        });
    }
    function isChild(w) {
        return frameElements(document).some((fe) => fe.contentWindow === w);
    }
    function answer(src, q, ok, v) {
        const msg = {[MARK]: 'res', q: q, ok: ok};
        if (ok) {
            msg.v = v;
            msg.realms = Array.from(realmsIn(v, new Set()));
        } else {
            msg.e = v;
        }
        src.postMessage(msg, '*');
    }
    function up(msg) {
        if (isTop) report(msg[MARK], msg.body);
        else window.parent.postMessage(msg, '*');
    }
    window.addEventListener('message', (ev) => {
        const m = ev.data;
        if (!m || typeof m !== 'object' || !Object.prototype.hasOwnProperty.call(m, MARK)) return;
        const kind = m[MARK];
        if (kind === 'req') {
            if (isTop || ev.source !== window.parent) return;
            const src = ev.source;
            try {
                const r = run(m.op);
                if (isPromise(r)) r.then((v) => answer(src, m.q, true, v), (e) => answer(src, m.q, false, errText(e)));
                else answer(src, m.q, true, r);
            } catch (e) {
                answer(src, m.q, false, errText(e));
            }
        } else if (kind === 'res') {
            const p = pending.get(m.q);
            if (!p || ev.source !== p.w) return;
            pending.delete(m.q);
            if (m.ok) {
                learn(m.realms, ev.source);
                p.resolve(m.v);
            } else {
                p.reject(new Error(m.e));
            }
        } else if (kind === 'hover' || kind === 'complete') {
            if (!isChild(ev.source)) return;
            learn(m.realms, ev.source);
            up(m);
        }
    }, true);

    // ---- reports to the host ------------------------------------------------------------
    let host = null;
    const queue = [];
    function report(kind, body) {
        if (!isTop) return;
        const text = JSON.stringify(body);
        if (host) host.post(kind, text);
        else queue.push([kind, text]);
    }
    if (isTop && typeof qt !== 'undefined' && qt.webChannelTransport &&
        typeof QWebChannel === 'function') {
        new QWebChannel(qt.webChannelTransport, (channel) => {
            host = channel.objects.rvHost;
            for (const [k, t] of queue.splice(0)) host.post(k, t);
        });
    }

    function exec(op, q) {
        try {
            const r = run(op);
            if (!isPromise(r)) return JSON.stringify({ok: true, v: r});
            r.then((v) => report('reply', {q: q, ok: true, v: v}),
                   (e) => report('reply', {q: q, ok: false, e: errText(e)}));
            return JSON.stringify({p: q});
        } catch (e) {
            return JSON.stringify({ok: false, e: errText(e)});
        }
    }

    const readyStates = {loading: 1, interactive: 3, complete: 4};
    if (isTop) {
        const ready = () => report('ready', {s: readyStates[document.readyState] || 0, r: realm,
                                             url: document.URL});
        ready();
        document.addEventListener('readystatechange', ready);
    } else {
        window.addEventListener('load', () => up({[MARK]: 'complete', body: {url: document.URL}}));
    }

    document.addEventListener('mouseover', (ev) => {
        let t = ev.target;
        if (t && t.nodeType !== 1) t = t.parentElement;
        if (!t) return;
        lastHover = t;
        const p = t.parentElement;
        const g = p && p.parentElement;
        const attr = (e, n) => {
            const v = getAttributeOf(e, n);
            return v === null || v === undefined ? null : String(v);
        };
        const el = enc(t);
        up({[MARK]: 'hover', realms: [realm],
            body: {tag: str(t.tagName).toUpperCase(), name: attr(t, 'name'), type: attr(t, 'type'),
                   value: attr(t, 'value'), href: attr(t, 'href'), src: attr(t, 'src'),
                   ph: p ? attr(p, 'href') : null, gh: g ? attr(g, 'href') : null,
                   url: document.URL, top: isTop, el: el}});
    }, true);

    globalThis.__rvBridge = {exec: exec, realm: realm};
})();
